// The save as a file of the player's: taken out to the downloads, and
// brought back in.
const pageSaveFile = (page) => {
  const { $, notice } = page.shared;
  const files = page.files;
  const { t } = page.language;
  const backToGame = () => page.session.backToGame();
  $('vie').addEventListener('click', async () => {
    backToGame();
    await files.reread(files.saveFile);
    const bytes = files.stored(files.saveFile);
    if (!bytes) {
      notice(t('Tallennusta ei löydy.'));
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = files.saveFile;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  // A save the player brings replaces the stored one only when the game's
  // own reader accepts it; a bad one leaves the stored save as it was. Its
  // size is known before it is read: a file too long for a save is not read.
  const kLongestSave = 1 << 20; // the longest file the game reads (kLongestFile)
  const refused = (why) => {
    notice(t('Tuonti epäonnistui: ' + why));
    return false;
  };
  const bringSave = async (bytes) => {
    if (bytes.length > kLongestSave) return refused('tiedosto on liian suuri tallennukseksi.');
    const at = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, at);
    const valid = _web_save_is_valid(at, bytes.length) === 1;
    _free(at);
    if (!valid) return refused('tiedosto ei ole kelvollinen tallennus.');
    if (!(await files.write(files.saveFile, bytes))) return refused('selain ei säilyttänyt tallennusta.');
    notice(t('Tallennus tuotu: lataa se pelissä (l, sitten y).'));
    return true;
  };
  // The button opens the file chooser of the hidden input.
  $('tuonappi').addEventListener('click', () => $('tuo').click());
  $('tuo').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    backToGame();
    if (!file) return;
    if (file.size > kLongestSave) return refused('tiedosto on liian suuri tallennukseksi.');
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      // Gone, moved or not ours to read: the stored save stays.
      return refused('tiedostoa ei voi lukea.');
    }
    await bringSave(bytes);
  });
};
