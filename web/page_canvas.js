// The PC screen on the canvas: the program's pixels drawn where its rows
// changed, at the largest whole scale that fits.
const pageCanvas = (page) => {
  const { $, screenBox, root } = page.shared;
  const hooks = page.hooks;
  const canvas = $('kuva');
  const context = canvas.getContext('2d', { alpha: false });
  const kWidth = 720, kHeight = 400, kCellWidth = 9, kCellHeight = 16;
  let picture = null; // the program's pixels, seen in place
  const show = (pixels, spans) => {
    if (!picture) {
      picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, kWidth * kHeight * 4), kWidth, kHeight);
      $('lataus').remove();
      screenBox.removeAttribute('aria-busy');
    }
    let changed = false;
    for (let row = 0; row < 25; ++row) {
      const first = HEAP32[(spans >> 2) + 2 * row], last = HEAP32[(spans >> 2) + 2 * row + 1];
      if (last < first) continue;
      changed = true;
      context.putImageData(picture, 0, 0, first * kCellWidth, row * kCellHeight, (last - first + 1) * kCellWidth, kCellHeight);
    }
    const t = hooks.timings;
    if (t && t.pressed !== undefined && changed) {
      const pressed = t.pressed;
      t.pressed = undefined;
      t.drawn.push(performance.now() - pressed);
      requestAnimationFrame(() => t.shown.push(performance.now() - pressed));
    }
  };
  // The largest whole scale that fits, in the display's own pixels; a
  // screen narrower than the picture (a phone) is filled, smoothly where
  // the device has fewer pixels than the picture. It is fitted again
  // whenever its room changes (the key table opened, the page turned).
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(screenBox.clientWidth / kWidth, screenBox.clientHeight / kHeight);
    // Upright, the PC screen takes the width and its own height.
    const wide = root.classList.contains('pysty') && !root.classList.contains('luku');
    const scale = wide ? screenBox.clientWidth / kWidth : room >= 1 ? Math.floor(room * ratio) / ratio : room;
    canvas.style.width = kWidth * scale + 'px';
    canvas.style.height = kHeight * scale + 'px';
    canvas.classList.toggle('pehmea', scale * ratio < 1);
    screenBox.style.height = wide ? kHeight * scale + 'px' : '';
  };
  if (window.ResizeObserver) new ResizeObserver(fit).observe(screenBox);
  return { show, fit };
};
