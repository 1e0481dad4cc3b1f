// A served page that links its manifest keeps its game for offline play:
// the worker keeps what this game needs and the parts this player has
// used (the reading view, the English), and another game's files when
// that one is opened. The single file, opened from the disk, has no
// worker to register.
const pageOffline = (page) => {
  const hooks = page.hooks;
  if (!document.querySelector('link[rel=manifest]') || !navigator.serviceWorker) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
    hooks.kept = navigator.serviceWorker.ready.then((worker) => new Promise((resolve) => {
      const answer = new MessageChannel();
      answer.port1.onmessage = () => resolve(true);
      const used = [...document.scripts].map((s) => s.src.split('/').pop()).concat(page.language.english() ? [Module.vornulaEnglishFile] : []);
      worker.active.postMessage({ keep: location.pathname.split('/').pop() || 'index.html', used }, [answer.port2]);
    }));
  });
};
