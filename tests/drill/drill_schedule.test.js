// drill_schedule.js under Node's test runner: the Leitner boxes across
// days on a clock of the test's own, in a zone where local midnight is
// not UTC's, and records as storage may hold them, well-formed or not.
'use strict';

process.env.TZ = 'Asia/Tokyo';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const schedule = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets',
                                   'drill_schedule.js'));

// The learner's clock: noon (or the hour given) of a local date.
const at = (day, hour = 12) => new Date(2025, 2, 10 + day, hour, 30);
const today = (day, hour) => schedule.dayOf(at(day, hour));
// A record as the schedule keeps it, in a box since a day.
const inBox = (box, day) => ({ box, day, drill: undefined, before: null });

describe('Leitner boxes across days', () => {
  it('counts local calendar days, not UTC ones', () => {
    // 08:30 in Tokyo is still the day before in UTC.
    assert.equal(today(0, 8), today(0, 20));
    assert.equal(today(0, 23) + 1, today(1, 0));
    assert.equal(today(31) - today(0), 31);
    // A day of 23 hours, where clocks go forward, is one day all the same.
    process.env.TZ = 'America/New_York';
    try {
      assert.equal(schedule.dayOf(new Date(2025, 2, 10, 0, 30)) -
                   schedule.dayOf(new Date(2025, 2, 8, 23, 30)), 2);
    } finally {
      process.env.TZ = 'Asia/Tokyo';
    }
  });

  it('moves a word between boxes by its marks', () => {
    const day = today(0);
    assert.equal(schedule.mark(null, true, day, 'a').box, 2, 'new, knew it');
    assert.equal(schedule.mark(null, false, day, 'a').box, 1, 'new, missed');
    for (const [from, knew, to] of [
      [1, true, 2], [2, true, 3], [3, true, 4], [4, true, 5], [5, true, 5],
      [1, false, 1], [3, false, 1], [5, false, 1],
    ]) {
      const record = { box: from, day: day - 3, drill: 'old', before: null };
      assert.equal(schedule.mark(record, knew, day, 'a').box, to,
                   `box ${from}, ${knew ? 'knew it' : 'missed'}`);
    }
  });

  it('makes a word due 1, 2, 4, 8 and 16 days after its mark', () => {
    for (const [box, wait] of [[1, 1], [2, 2], [3, 4], [4, 8], [5, 16]]) {
      const record = inBox(box, today(0));
      assert.equal(schedule.stateOf(record, today(wait - 1)), box === 1 ? 'missed' : 'knew',
                   `box ${box}`);
      assert.equal(schedule.stateOf(record, today(wait)), 'due', `box ${box}`);
      assert.equal(schedule.stateOf(record, today(wait + 30)), 'due', `box ${box}`);
    }
    assert.equal(schedule.stateOf(null, today(400)), 'new');
  });

  it('counts one answer once when a word is marked again in the same drill', () => {
    const day = today(0), start = { box: 2, day: day - 2, drill: 'old', before: null };
    const knew = schedule.mark(start, true, day, 'd1');
    assert.equal(knew.box, 3);
    // Back, and the same answer again: still box 3, not 4.
    assert.equal(schedule.mark(knew, true, day, 'd1').box, 3);
    // Back, and the other answer: missed, and then knew it after all.
    const missed = schedule.mark(knew, false, day, 'd1');
    assert.equal(missed.box, 1);
    assert.equal(schedule.mark(missed, true, day, 'd1').box, 3);
    // A new drill, or marks outside any drill, count anew.
    assert.equal(schedule.mark(knew, true, day, 'd2').box, 4);
    assert.equal(schedule.mark(schedule.mark(start, true, day), true, day).box, 4);
    // A record survives storage, as JSON in its short names.
    const kept = schedule.readRecord(JSON.parse(JSON.stringify(schedule.storedRecord(knew))));
    assert.equal(schedule.mark(kept, true, day, 'd1').box, 3);
  });

  it('counts what is due day by day: missed on day 0, a new word known', () => {
    const entries = [
      { number: 1, record: schedule.mark(null, false, today(0, 23), 'd') },
      { number: 2, record: schedule.mark(null, true, today(0, 9), 'd') },
      { number: 3, record: null },
    ];
    const due = (day, hour) => schedule.dueOrder(entries, today(day, hour));
    assert.deepEqual(due(0, 23), []);
    assert.deepEqual(due(1, 0), [1]);
    assert.deepEqual(due(1, 23), [1]);
    assert.deepEqual(due(2, 0), [1, 2]);
  });

  it('drills the longest overdue first, ties in list order', () => {
    const entries = [
      { number: 10, record: inBox(3, today(10)) },  // due day 14
      { number: 11, record: inBox(1, today(18)) },  // due day 19
      { number: 12, record: inBox(5, today(0)) },   // due day 16
      { number: 13, record: inBox(2, today(19)) },  // due day 21: not yet
      { number: 14, record: inBox(4, today(6)) },   // due day 14
    ];
    assert.deepEqual(schedule.dueOrder(entries, today(20)), [10, 14, 12, 11]);
  });

  it('shows one state per row: new, due, missed, knew it', () => {
    const day = today(5);
    for (const [record, state] of [
      [null, 'new'],
      [inBox(1, day - 1), 'due'],
      [inBox(4, day - 8), 'due'],
      [inBox(1, day), 'missed'],
      [inBox(2, day - 1), 'knew'],
    ]) {
      assert.equal(schedule.stateOf(record, day), state, JSON.stringify(record));
    }
  });
});

describe('records as storage holds them', () => {
  it('reads the records earlier scripts wrote, in their short names', () => {
    for (const [stored, record] of [
      [{ b: 2, t: 20000, d: 'k3f9a', p: 0 }, { box: 2, day: 20000, drill: 'k3f9a', before: null }],
      [{ b: 3, t: 20001, d: 'k3f9a', p: { b: 2, t: 19990 } },
       { box: 3, day: 20001, drill: 'k3f9a', before: { box: 2, day: 19990 } }],
      [{ b: 1, t: 20002, p: 0 }, { box: 1, day: 20002, drill: undefined, before: null }],
      [{ b: 5, t: 20003 }, { box: 5, day: 20003, drill: undefined, before: null }],
    ]) {
      assert.deepEqual(schedule.readRecord(stored), record, JSON.stringify(stored));
      assert.deepEqual(JSON.parse(JSON.stringify(schedule.storedRecord(record))),
                       { p: 0, ...stored }, JSON.stringify(stored));
    }
  });

  it('takes anything else for no record: the word shows as new', () => {
    for (const stored of [
      undefined, null, 5, 'str', [1, 2], {}, { b: 2 }, { t: 20000 },
      { b: 0, t: 20000 }, { b: 6, t: 20000 }, { b: 2.5, t: 20000 }, { b: '2', t: 20000 },
      { b: 2, t: 'today' }, { b: 2, t: 1e300 }, { b: 2, t: NaN }, [{ b: 2, t: 20000 }],
    ]) {
      assert.equal(schedule.readRecord(stored), null, JSON.stringify(stored));
    }
    // A bad record before a mark is only no record before it.
    assert.deepEqual(schedule.readRecord({ b: 2, t: 20000, d: 7, p: 'x' }),
                     { box: 2, day: 20000, drill: undefined, before: null });
  });
});
