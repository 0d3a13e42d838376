// share.js: a QR code of the site's address, where the site is served
// (http: or https:; a page opened from a folder has no address to share).
// On the index, Share shows a large one, for a classroom's projector; on
// the handout, a small one prints in the header; the test sheet and the
// cards (sheets.js) print one in theirs, through qrCode().
//
// The code holds the index's address as the browser holds it
// (location.href, percent-encoded), without its fragment. It is drawn by
// qrcode.js (qrcode-generator, in third_party/), which the sheets load
// and the index loads only when Share is pressed. The index loads this
// script itself only where it is served (drill_index.js).
//
// The page is read through its <body>'s attributes alone: data-page
// ("index") or data-sheet ("print", "test", "cards").
'use strict';

(() => {
  const kQuietModules = 4;  // the blank border a reader needs

  const isServed = (address) => /^https?:$/.test(new URL(address).protocol);

  // The index's address, from the address of a page beside it: the
  // index's own without its fragment, a sheet's with its name replaced.
  function indexAddress(address, onIndex) {
    const url = onIndex ? new URL(address) : new URL('index.html', address);
    url.hash = '';
    return url.href;
  }

  // The dark modules of `address`'s QR code as one SVG path, with the
  // number of modules across, quiet border included; null where the
  // library is missing or the address too long for a code.
  function qrPath(address, qrcode) {
    if (typeof qrcode !== 'function') return null;
    let code;
    try {
      code = qrcode(0, 'M');
      code.addData(address, 'Byte');
      code.make();
    } catch {
      return null;
    }
    const count = code.getModuleCount();
    let path = '';
    for (let row = 0; row < count; row++) {
      for (let column = 0; column < count; column++) {
        if (code.isDark(row, column)) path += `M${column + kQuietModules} ${row + kQuietModules}h1v1h-1z`;
      }
    }
    return { path, size: count + 2 * kQuietModules };
  }

  if (typeof module === 'object') {
    module.exports = { isServed, indexAddress, qrPath };
    return;
  }

  const tangocho = (globalThis.tangocho ??= {});
  const { texts } = tangocho;
  const { page = '', sheet = '' } = document.body?.dataset ?? {};
  const served = isServed(location.href);
  const address = indexAddress(location.href, page === 'index');

  // The code as an image: dark modules on white, whatever the colours.
  function qrCode() {
    if (!served || !texts) return null;
    // The library reads a string as bytes; an address is ASCII, but UTF-8
    // keeps anything else right too.
    if (globalThis.qrcode?.stringToBytesFuncs?.['UTF-8']) {
      globalThis.qrcode.stringToBytes = globalThis.qrcode.stringToBytesFuncs['UTF-8'];
    }
    const drawn = qrPath(address, globalThis.qrcode);
    if (!drawn) return null;
    const svg = 'http://www.w3.org/2000/svg';
    const image = document.createElementNS(svg, 'svg');
    image.setAttribute('viewBox', `0 0 ${drawn.size} ${drawn.size}`);
    image.setAttribute('role', 'img');
    image.setAttribute('aria-label', texts.qrCode);
    image.setAttribute('shape-rendering', 'crispEdges');
    image.classList.add('qr');
    const ground = document.createElementNS(svg, 'rect');
    ground.setAttribute('width', '100%');
    ground.setAttribute('height', '100%');
    ground.setAttribute('fill', '#fff');
    const modules = document.createElementNS(svg, 'path');
    modules.setAttribute('d', drawn.path);
    modules.setAttribute('fill', '#000');
    image.append(ground, modules);
    return image;
  }

  // The library, loaded once, the first time the index needs it. The
  // sheets' pages run this file without drill_page.js: hence a loader of
  // its own, not page.loadScripts.
  function loadLibrary() {
    if (globalThis.qrcode) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const script = Object.assign(document.createElement('script'), { src: 'qrcode.js' });
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }

  // Share on the index: a dialog with the code, the address and Close.
  function addShare(nav) {
    const close = Object.assign(document.createElement('button'), { type: 'button', textContent: texts.close });
    const heading = Object.assign(document.createElement('h2'), { id: 'share-title', textContent: texts.shareTitle });
    const shown = Object.assign(document.createElement('p'), { className: 'address', textContent: address });
    const dialog = Object.assign(document.createElement('dialog'), { className: 'share' });
    dialog.setAttribute('aria-labelledby', heading.id);
    dialog.append(heading, shown, close);
    close.onclick = () => dialog.close();
    const open = Object.assign(document.createElement('button'), { type: 'button', textContent: texts.share });
    open.onclick = async () => {
      try {
        await loadLibrary();
      } catch {
        return;  // no library beside the page: no code to show
      }
      const code = qrCode();
      if (!code) return;
      dialog.querySelector('svg')?.remove();
      heading.after(code);
      dialog.showModal();
    };
    nav.append(open);
    document.body.append(dialog);
  }

  tangocho.share = { qrCode };
  if (!served || !texts) return;
  if (page === 'index') {
    const nav = document.querySelector('header nav');
    if (nav) addShare(nav);
  } else if (sheet === 'print') {
    const code = qrCode();
    if (code) document.querySelector('body > header')?.append(code);
  }
})();
