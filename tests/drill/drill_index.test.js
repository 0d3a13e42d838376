// drill_index.js's own function under Node's test runner: the index's
// filter. The browser tests drive the rest through the index.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const index = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'drill_index.js'));

describe("the index's filter", () => {
  const row = ['001', 'Apple', '名詞'];
  it('matches number, word or label, NFKC-normalised and lower-cased', () => {
    for (const [query, fields, match] of [
      ['', row, true],
      ['app', row, true],
      ['APPLE', row, true],
      ['ＡＰＰＬＥ', row, true],  // full-width letters
      ['  ple ', row, true],
      ['01', row, true],
      ['１', row, true],  // a full-width digit
      ['名', row, true],
      ['pear', row, false],
      ['002', row, false],
      ['りんご', ['002', 'りんご', ''], true],
      ['リンゴ', ['002', 'りんご', ''], false],  // kana are not folded
      ['ﾘﾝｺﾞ', ['003', 'リンゴ', ''], true],  // half-width katakana
      ['ｶﾞ', ['004', 'ガス', ''], true],
      ['㌔', ['005', 'キロ', ''], true],
      ['straße', ['006', 'STRASSE', ''], false],
    ]) {
      assert.equal(index.matches(query, fields), match, `${query} in ${fields}`);
    }
  });
});
