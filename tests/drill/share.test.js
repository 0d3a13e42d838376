// share.js under Node's test runner: which address a QR code holds, from
// the index and from a sheet, and the code qrcode.js makes of it. The
// browser tests (tests/browser/sheets.test.js) read the codes back with
// zbarimg.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const root = path.join(__dirname, '..', '..');
const share = require(path.join(root, 'src', 'pages', 'assets', 'share.js'));
const qrcode = require(path.join(root, 'third_party', 'qrcode-generator', 'qrcode.js'));

describe('the address shared', () => {
  it('is there only where the site is served', () => {
    for (const [address, served] of [
      ['http://127.0.0.1:8080/unit3/index.html', true],
      ['https://example.org/', true],
      ['file:///home/me/unit3/index.html', false],
      ['file://server/share/index.html', false],
    ]) {
      assert.equal(share.isServed(address), served, address);
    }
  });

  it("is the index's, without its fragment, from the index and from a sheet", () => {
    const site = 'https://example.org/%E5%8D%98%E8%AA%9E%203';
    for (const [address, onIndex, expected] of [
      [`${site}/index.html`, true, `${site}/index.html`],
      [`${site}/index.html#end=1&o=1-20`, true, `${site}/index.html`],
      [`${site}/`, true, `${site}/`],
      [`${site}/index.html?from=qr`, true, `${site}/index.html?from=qr`],
      [`${site}/test.html#from=1&to=40&v=B`, false, `${site}/index.html`],
      [`${site}/print-2.html?x=1`, false, `${site}/index.html`],
    ]) {
      assert.equal(share.indexAddress(address, onIndex), expected, address);
    }
  });
});

describe('the code', () => {
  it('is drawn with a quiet border of four modules', () => {
    const drawn = share.qrPath('http://127.0.0.1:8080/unit3/index.html', qrcode);
    const code = qrcode(0, 'M');
    code.addData('http://127.0.0.1:8080/unit3/index.html', 'Byte');
    code.make();
    assert.equal(drawn.size, code.getModuleCount() + 8);
    let dark = 0;
    for (let row = 0; row < code.getModuleCount(); row++) {
      for (let column = 0; column < code.getModuleCount(); column++) dark += code.isDark(row, column);
    }
    assert.equal(drawn.path.match(/M/g).length, dark);
    assert.match(drawn.path, /^M4 4h1v1h-1z/);  // the finder's corner
  });

  it('is none without the library or for an address too long for a code', () => {
    assert.equal(share.qrPath('http://a/', undefined), null);
    assert.equal(share.qrPath(`http://a/${'x'.repeat(3000)}`, qrcode), null);
  });
});
