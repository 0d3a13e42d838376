// drill_index.js's own functions under Node's test runner: the index's
// filter, its keys and the day's drill. The browser tests drive the rest
// through the index.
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

describe("the day's drill", () => {
  // A record as the schedule keeps it, last marked on day `day`.
  const record = (stability, day, more = {}) => ({
    stability, difficulty: 5, day, first: day, marks: 1, missed: false, drill: undefined,
    before: null, ...more,
  });

  it('takes the due words, the longest overdue first, then new ones as the day allows', () => {
    const day = 20;
    const entries = [
      { number: 10, record: record(3.5, 10) },   // due day 14
      { number: 11, record: null },
      { number: 12, record: record(0.2, 18) },   // due day 19
      { number: 13, record: record(15, 0) },     // due day 16
      { number: 14, record: record(1.5, 19) },   // due day 21: not yet
      { number: 15, record: null },
      { number: 16, record: record(7.1, 6) },    // due day 14
      { number: 17, record: null },
    ];
    assert.deepEqual(index.todayOrder(entries, day, 20), [10, 16, 13, 12, 11, 15, 17]);
    assert.deepEqual(index.todayOrder(entries, day, 2), [10, 16, 13, 12, 11, 15]);
    assert.deepEqual(index.todayOrder(entries, day, 0), [10, 16, 13, 12]);
    assert.deepEqual(index.todayOrder(entries, day, -3), [10, 16, 13, 12]);
  });

  it('counts the new words of the day by their first mark', () => {
    const day = 5;
    const entries = [
      { number: 1, record: record(2, day, { first: day }) },
      { number: 2, record: record(9, day, { first: day - 4, marks: 3 }) },
      { number: 3, record: record(0.2, day, { first: day, marks: 2 }) },
      { number: 4, record: null },
    ];
    assert.equal(index.newOn(entries, day), 2);
    assert.equal(index.newOn(entries, day + 1), 0);
  });
});
