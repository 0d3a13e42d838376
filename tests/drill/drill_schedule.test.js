// drill_schedule.js under Node's test runner: a word's record across days
// on a clock of the test's own, in a zone where local midnight is not
// UTC's; the records the Leitner boxes left; and records as storage may
// hold them, well-formed or not.
'use strict';

process.env.TZ = 'Asia/Tokyo';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const assets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const schedule = require(path.join(assets, 'drill_schedule.js'));

// FSRS-6's default weights the expectations are worked from.
const w2 = 2.3065;                                    // a first Good's stability
const firstGood = 6.4133 - Math.exp(0.8334 * 2) + 1;  // and its difficulty

// The learner's clock: noon (or the hour given) of a local date.
const at = (day, hour = 12) => new Date(2025, 2, 10 + day, hour, 30);
const today = (day, hour) => schedule.dayOf(at(day, hour));
// A record as the schedule keeps it.
const record = (stability, day, more = {}) => ({
  stability, difficulty: 5, day, first: day, marks: 1, missed: false, drill: undefined,
  before: null, ...more,
});

describe('a word across days', () => {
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

  it('is due the next day when missed and three days on when known, then states', () => {
    const day = today(0);
    const missed = schedule.mark(null, false, day, 'a');
    const knew = schedule.mark(null, true, day, 'a');
    assert.deepEqual({ ...knew, difficulty: Math.round(knew.difficulty * 1e9) }, {
      stability: w2, difficulty: Math.round(firstGood * 1e9), day, first: day, marks: 1,
      missed: false, drill: 'a', before: null,
    });
    for (const [wait, missedState, knewState] of [
      [0, 'missed', 'knew'], [1, 'due', 'knew'], [2, 'due', 'knew'], [3, 'due', 'due'],
      [300, 'due', 'due'],
    ]) {
      assert.equal(schedule.stateOf(missed, day + wait), missedState, `missed, ${wait} days`);
      assert.equal(schedule.stateOf(knew, day + wait), knewState, `knew it, ${wait} days`);
    }
    assert.equal(schedule.stateOf(null, day + 400), 'new');
  });

  it('grows a known word by its days away, and keeps its first day and its marks', () => {
    const day = today(0);
    const first = schedule.mark(null, true, day, 'a');
    const onTime = schedule.mark(first, true, day + 3, 'b');
    const late = schedule.mark(first, true, day + 30, 'c');
    assert.ok(onTime.stability > 10, `${onTime.stability}`);
    assert.ok(late.stability > onTime.stability, 'recalled after longer: more stable');
    assert.deepEqual([onTime.first, onTime.marks, onTime.day], [day, 2, day + 3]);
    // Forgotten after 40 days: back in two.
    const lapse = schedule.mark(onTime, false, day + 40, 'd');
    assert.ok(lapse.stability < onTime.stability && lapse.missed);
    assert.equal(schedule.stateOf(lapse, day + 41), 'missed');
    assert.equal(schedule.stateOf(lapse, day + 42), 'due');
  });

  it('counts one answer once in a drill, and a second drill the same day as a review', () => {
    const day = today(0), start = record(8, day - 8);
    const knew = schedule.mark(start, true, day, 'd1');
    // Back, and the same answer again: the same record.
    assert.deepEqual(schedule.mark(knew, true, day, 'd1'), knew);
    // Back, and the other answer: missed, and then knew it after all.
    const missed = schedule.mark(knew, false, day, 'd1');
    assert.deepEqual(missed, schedule.mark(start, false, day, 'd1'));
    assert.deepEqual(schedule.mark(missed, true, day, 'd1'), knew);
    // Another drill, or a mark outside any, the same day: a same-day
    // review, which moves the record on from the first mark.
    const again = schedule.mark(knew, true, day, 'd2');
    assert.equal(again.marks, 3);
    assert.ok(again.stability >= knew.stability);
    assert.ok(schedule.mark(knew, false, day).stability < knew.stability);
    // A record survives storage, as JSON in its short names, drill and all.
    const kept = schedule.readRecord(JSON.parse(JSON.stringify(schedule.storedRecord(knew))));
    assert.equal(schedule.mark(kept, true, day, 'd1').marks, 2);
  });
});

describe('records as storage holds them', () => {
  it('reads the Leitner boxes earlier scripts kept as the interval of the box', () => {
    for (const [stored, stability, missed, dueAfter] of [
      [{ b: 1, t: 20000, d: 'k3f9a', p: 0 }, 1, true, 2],
      [{ b: 2, t: 20000, p: { b: 1, t: 19990 } }, 2, false, 3],
      [{ b: 3, t: 20000 }, 4, false, 5],
      [{ b: 4, t: 20000 }, 8, false, 9],
      [{ b: 5, t: 20000, d: 'x' }, 16, false, 17],
    ]) {
      const read = schedule.readRecord(stored);
      assert.deepEqual({ ...read, difficulty: Math.round(read.difficulty * 1e9) }, {
        stability, difficulty: Math.round(firstGood * 1e9), day: 20000, first: 20000, marks: 1,
        missed, drill: undefined, before: null,
      }, JSON.stringify(stored));
      assert.equal(schedule.dueDay(read), 20000 + dueAfter, JSON.stringify(stored));
    }
  });

  it('keeps a record in short names, to four decimals', () => {
    const kept = { s: 13.8269, d: 2.1112, t: 20003, f: 20000, n: 2, x: 1, i: 'k3f9a',
                   p: { s: 2.3065, d: 2.1175, t: 20000, f: 20000, n: 1 }, l: '名詞' };
    const read = schedule.readRecord(kept);
    assert.deepEqual(read, {
      stability: 13.8269, difficulty: 2.1112, day: 20003, first: 20000, marks: 2, missed: true,
      label: '名詞', drill: 'k3f9a',
      before: { stability: 2.3065, difficulty: 2.1175, day: 20000, first: 20000, marks: 1,
                missed: false, label: undefined },
    });
    assert.deepEqual(schedule.storedRecord(read), kept);
    assert.deepEqual(schedule.storedRecord({ ...read, stability: 13.826903694, before: null }),
                     { s: 13.8269, d: 2.1112, t: 20003, f: 20000, n: 2, x: 1, i: 'k3f9a', l: '名詞' });
  });

  it('takes anything else for no record: the word shows as new', () => {
    for (const stored of [
      undefined, null, 5, 'str', [1, 2], {}, { b: 2 }, { t: 20000 },
      { b: 0, t: 20000 }, { b: 6, t: 20000 }, { b: 2.5, t: 20000 }, { b: '2', t: 20000 },
      { b: 2, t: 'today' }, { b: 2, t: 1e300 }, { b: 2, t: NaN }, [{ b: 2, t: 20000 }],
      { s: 0, d: 5, t: 20000 }, { s: 2, d: 0.5, t: 20000 }, { s: 2, d: 11, t: 20000 },
      { s: '2', d: 5, t: 20000 }, { s: 2, d: 5 }, { s: Infinity, d: 5, t: 1 },
      { s: 2, d: 5, t: 1, n: 0 }, { s: 2, d: 5, t: 1, f: 'x' },
    ]) {
      assert.equal(schedule.readRecord(stored), null, JSON.stringify(stored));
    }
    // A bad record before a mark is only no record before it.
    assert.equal(schedule.readRecord({ s: 2, d: 5, t: 20000, i: 7, p: 'x' }).before, null);
    assert.equal(schedule.readRecord({ s: 2, d: 5, t: 20000, i: 7 }).drill, undefined);
  });
});
