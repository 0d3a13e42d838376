// drill_index.js's own functions under Node's test runner: the index's
// filter and its keys. The browser tests drive the rest through the index.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const index = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'drill_index.js'));

describe("the index's filter", () => {
  const row = ['001', 'Apple', '名詞', 'りんご、果物'];
  it('matches number, word, label or answer, NFKC-normalised and lower-cased', () => {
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
      ['果物', row, true],  // the answer
      ['ＲＩＮＧＯ', ['007', 'x', '', 'ringo'], true],
      ['1a', row, false],  // no match runs from one field into the next
      ['詞り', row, false],
    ]) {
      assert.equal(index.matches(query, fields), match, `${query} in ${fields}`);
    }
  });
});

describe("the index's keys", () => {
  const key = (k, more = {}) => ({ key: k, ctrlKey: false, altKey: false, metaKey: false,
                                   isComposing: false, repeat: false, ...more });
  it('does what the keys table says, and leaves the rest to the browser', () => {
    for (const [event, where, action] of [
      [key('/'), '', 'filter'], [key('/'), 'control', 'filter'],
      [key('t'), '', 'today'], [key('T'), '', 'today'], [key('s'), '', 'shuffle'],
      [key('r'), '', 'review'], [key('c'), 'control', 'resume'],
      [key('?', { shiftKey: true }), '', 'keys'], [key('Escape'), '', 'escape'],
      // Typed into the filter, the keys are the filter's.
      [key('/'), 'field', ''], [key('t'), 'field', ''], [key('Escape'), 'field', ''],
      [key('t', { ctrlKey: true }), '', ''], [key('s', { metaKey: true }), '', ''],
      [key('r', { altKey: true }), '', ''], [key('c', { isComposing: true }), '', ''],
      [key('t', { repeat: true }), '', ''],
      [key(' '), '', ''], [key('Enter'), 'control', ''], [key('x'), '', ''], [key('i'), '', ''],
      [key('__proto__'), '', ''], [{ type: 'keydown' }, '', ''],
    ]) {
      assert.equal(index.keyAction(event, where), action, `${event.key} ${where}`);
    }
  });
});
