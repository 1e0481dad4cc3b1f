// The speaker. The game's clock: a delay adds to it and then waits until
// the page's clock reaches it, so a late timer never makes a tone longer
// or a pause drift. Only a wait for the player sets it to the page's clock
// again. Sound is scheduled on the audio clock a little ahead, at the game
// clock's times, and never before the audio clock's present: a game clock
// behind it (late timers, an audio clock that stands still) only makes
// the sound late. Audio that never starts, or fails in any way, leaves the
// game silent and its timing as it was.
const pageSound = (page) => {
  const hooks = page.hooks;
  // s of scheduling ahead: a timer of the game's this late still has its
  // switching fall on the game clock's moment, so a tone's length does not
  // depend on the machine's load.
  const kAhead = 0.1;
  const kVolume = 0.08;
  const kIdleAudio = 1000; // ms without a tone before the audio sleeps
  let clock = 0;
  let clockStale = true;
  let audio = null, oscillator, gain, master, audioBase = 0, clockBase = 0, idleTimer = 0;
  let toneHz = 0;
  // One sound switch: the page's button and the game's s. The game tells
  // its state whenever it plays a sound or turns the switch; a state other
  // than the one it was last given is its own turning, which the button
  // follows. Otherwise the switch's state, perhaps the button's, is the
  // game's. Every game starts with sounds on, so the player's choice on
  // the button carries over to the next game.
  const soundButton = page.shared.$('aani');
  let soundOn = true;
  let gameSoundOn = true; // what the game was last given

  const catchUp = () => {
    if (!clockStale) return;
    clockStale = false;
    clock = performance.now();
  };
  const audioTime = (t) => Math.max(audio.currentTime, audioBase + (t - clockBase) / 1000 + kAhead);
  const rebase = () => {
    audioBase = audio.currentTime;
    clockBase = performance.now();
  };
  const silently = (work) => {
    try {
      work();
    } catch (error) {
      // Sound is the page's extra: the game goes on without it.
    }
  };
  const sleepAudio = () => {
    idleTimer = 0;
    silently(() => {
      if (audio && !toneHz && audio.state === 'running') audio.suspend().catch(() => {});
    });
  };
  const startAudio = () => silently(() => {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const made = new Context();
    master = made.createGain();
    master.gain.value = soundOn ? 1 : 0;
    master.connect(made.destination);
    gain = made.createGain();
    gain.gain.value = 0;
    gain.connect(master);
    oscillator = made.createOscillator();
    oscillator.type = 'square';
    oscillator.connect(gain);
    oscillator.start();
    audio = made;
    rebase();
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  });
  const wakeAudio = () => {
    clearTimeout(idleTimer);
    idleTimer = 0;
    if (audio.state !== 'suspended') return;
    // The audio clock stands still until the audio runs again, so tying it
    // to the page's clock now keeps every tone's length: the sound only
    // starts the resumption's few milliseconds later.
    Promise.resolve(audio.resume()).catch(() => {});
    rebase();
  };
  const endTone = () => { const tone = hooks.tones[hooks.tones.length - 1]; if (tone) tone.length = clock - tone.start; };
  const toneOn = (hz) => {
    catchUp();
    if (hooks.tones) {
      // A new pitch while a tone sounds ends that tone.
      if (toneHz) endTone();
      hooks.tones.push({ hz, start: clock, length: null });
    }
    toneHz = hz;
    if (!audio) return;
    silently(() => {
      wakeAudio();
      const at = audioTime(clock);
      oscillator.frequency.setValueAtTime(hz, at);
      gain.gain.setValueAtTime(kVolume, at);
    });
  };
  const toneOff = () => {
    if (!toneHz) return;
    catchUp();
    toneHz = 0;
    if (hooks.tones) endTone();
    if (!audio) return;
    silently(() => gain.gain.setValueAtTime(0, audioTime(clock)));
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  };
  const delay = async (ms) => {
    catchUp();
    clock += ms;
    const wait = clock - performance.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  };

  const showSwitch = () => {
    soundButton.textContent = page.language.t(soundOn ? 'Äänet: päällä' : 'Äänet: pois');
    soundButton.setAttribute('aria-pressed', String(soundOn));
    if (master) silently(() => { master.gain.value = soundOn ? 1 : 0; });
  };
  const soundSwitch = (gameOn) => {
    if (gameOn !== gameSoundOn) soundOn = gameOn;
    // Played again, the game hears what it heard then.
    soundOn = page.inPlay.switched(gameOn, soundOn);
    gameSoundOn = soundOn;
    showSwitch();
    return soundOn;
  };
  return {
    toneOn, toneOff, delay, soundSwitch, showSwitch,
    startAudio,
    started: () => audio !== null,
    audioState: () => (audio ? audio.state : 'none'),
    // A key the player pressed: the game's clock is the page's again.
    keyRead: () => { clockStale = true; },
    toggle: () => { soundOn = !soundOn; showSwitch(); },
    newGame: () => { gameSoundOn = true; },
  };
};
