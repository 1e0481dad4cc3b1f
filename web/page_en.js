// The game page's own words in English, each under the Finnish it stands
// for, and the key help. Loaded by the page only when the player chooses
// English, so a page in Finnish fetches nothing more.
(window.vornulaParts = window.vornulaParts || {}).page_en = {
  'Pelit': 'Games',
  'Peli: näppäimet menevät peliin, Tab vie sivun painikkeisiin': 'Game: keys go to the game; Tab moves to the page’s buttons',
  'Peli latautuu': 'The game is loading',
  'Pelin näppäimistö': 'The game’s keyboard',
  'Käännä puhelin vaakaan, niin ruutu näkyy suurempana.': 'Turn the phone on its side for a larger screen.',
  'Pelin näppäimet': 'The game’s keys',
  'Äänet: päällä': 'Sound: on',
  'Äänet: pois': 'Sound: off',
  'Koko näyttö': 'Full screen',
  'PC-ruutu': 'PC screen',
  'Lukunäkymä': 'Reading view',
  'Vie tallennus': 'Export save',
  'Vie tallennus tiedostoksi': 'Export the save as a file',
  'Tuo tallennus': 'Import save',
  'Tuo tallennus tiedostosta': 'Import a save from a file',
  'Pelaa uudelleen': 'Play again',
  'Uusi peli': 'New game',
  'Toinen välilehti jatkaa nyt tätä peliä: tämän välilehden peliä ei enää säilytetä.': 'Another tab has taken over this game: the game in this tab is no longer kept.',
  'Lopetetaanko?': 'Quit?',
  'Kyllä': 'Yes',
  'Ei': 'No',
  'Näppäimet': 'Keys',
  'Peli alkaa, kun se on latautunut.': 'The game starts as soon as it has loaded.',
  'Selain ei salli tallentamista: tallennus katoaa, kun suljet sivun.': 'Your browser blocks this page’s storage, so a save is lost when you close the page.',
  'Tallennus säilyy vain, kunnes suljet sivun: selain ei salli tallentamista.': 'This save lasts only until you close the page: your browser blocks the page’s storage.',
  'Tallennus korvasi toisessa välilehdessä tehdyn tallennuksen.': 'This save replaced one made in another tab.',
  'Toinen välilehti tallensi pelin: lataus antaa sen tallennuksen.': 'Another tab has saved the game: loading now brings back that save.',
  'Toinen välilehti oli tallentanut pelin: ladattiin sen tallennus.': 'Another tab had saved the game, so its save was loaded.',
  'Tallennusta ei löydy.': 'There is no save.',
  'Tuonti epäonnistui: tiedosto on liian suuri tallennukseksi.': 'Import failed: the file is too large for a save.',
  'Tuonti epäonnistui: tiedosto ei ole kelvollinen tallennus.': 'Import failed: the file is not a valid save.',
  'Tuonti epäonnistui: selain ei säilyttänyt tallennusta.': 'Import failed: the browser did not store the save.',
  'Tuonti epäonnistui: tiedostoa ei voi lukea.': 'Import failed: the file cannot be read.',
  'Tallennus tuotu: lataa se pelissä (l, sitten y).': 'Save imported: load it in the game (l, then y).',
  help: '<table class="nappaimet">'
    + '<tr><td><kbd>a</kbd>, <kbd>b</kbd>, <kbd>c</kbd>, …</td><td>the options at each place (lower-case letters)</td></tr>'
    + '<tr><td><kbd>p</kbd></td><td>pick up an item you have noticed</td></tr>'
    + '<tr><td><kbd>i</kbd></td><td>your items: an item’s letter opens its menu, Enter goes back</td></tr>'
    + '<tr><td><kbd>s</kbd></td><td>turn the sound off and on</td></tr>'
    + '<tr><td><kbd>t</kbd> / <kbd>l</kbd></td><td>save / load the game (Vornula 2; confirm with <kbd>y</kbd>)</td></tr>'
    + '<tr><td><kbd>q</kbd></td><td>quit</td></tr>'
    + '<tr><td><kbd>Enter</kbd></td><td>go on where the game says PRESS ENTER</td></tr>'
    + '<tr><td><kbd>Tab</kbd></td><td>move to the page’s buttons and back to the game</td></tr>'
    + '</table><table class="napautukset">'
    + '<tr><td>an option</td><td>tap it to choose it; in your items, an item’s row opens its menu</td></tr>'
    + '<tr><td>PRESS ENTER</td><td>tap it or the text to go on</td></tr>'
    + '<tr><td>Yes / No</td><td>answer the game’s question</td></tr>'
    + '<tr><td><kbd>p</kbd></td><td>pick up an item you have noticed</td></tr>'
    + '<tr><td><kbd>i</kbd></td><td>your items</td></tr>'
    + '<tr><td><kbd>s</kbd></td><td>turn the sound off and on</td></tr>'
    + '<tr><td><kbd>t</kbd> / <kbd>l</kbd></td><td>save / load the game (Vornula 2)</td></tr>'
    + '<tr><td><kbd>q</kbd></td><td>quit (you are asked first)</td></tr>'
    + '<tr><td><kbd>Enter</kbd></td><td>go on, leave your items, end your name</td></tr>'
    + '</table>',
};
