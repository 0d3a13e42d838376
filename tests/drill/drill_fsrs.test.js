// drill_fsrs.js under Node's test runner: FSRS-6 held to ts-fsrs 5.4.2,
// the open-spaced-repetition project's own scheduler, on a thousand
// seeded histories of two grades, and the due day by our own rule. The
// pages never load ts-fsrs: it is the tests' reference only.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const fsrs = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'drill_fsrs.js'));

// ts-fsrs, as `npm ci` installs it into the build tree (NODE_PATH names
// it); null where it is not installed.
function loadReference() {
  try {
    return require('ts-fsrs');
  } catch {
    return null;
  }
}
const reference = loadReference();

// A seeded generator (mulberry32) of numbers in [0, 1).
function seeded(seed) {
  let state = seed;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
}

// A history of marks: [days since the mark before (0: the same day), grade],
// the first at day 0. Gaps from a day to over a year; one mark in six on
// the day of the one before.
function marksOf(random) {
  const marks = [[0, random() < 0.3 ? fsrs.kAgain : fsrs.kGood]];
  const length = 2 + Math.floor(random() * 24);
  while (marks.length < length) {
    const days = random() < 1 / 6 ? 0 : 1 + Math.floor(random() ** 2 * 500);
    marks.push([days, random() < 0.25 ? fsrs.kAgain : fsrs.kGood]);
  }
  return marks;
}

const relative = (ours, theirs) => Math.abs(ours - theirs) / Math.abs(theirs);

describe('FSRS-6 against ts-fsrs 5.4.2', () => {
  it('uses the published default weights', { skip: !reference && 'ts-fsrs is not installed' }, () => {
    assert.deepEqual(fsrs.kWeights, [...reference.default_w]);
  });

  it('gives the stability and difficulty ts-fsrs gives, within 1e-6, on 1,000 histories',
     { skip: !reference && 'ts-fsrs is not installed' }, (t) => {
       // Reviews on later days as ts-fsrs schedules without same-day
       // steps; a review on the same day by its same-day formula.
       const settings = (shortTerm) => new reference.FSRS(reference.generatorParameters(
         { enable_short_term: shortTerm, enable_fuzz: false, request_retention: 0.9 }));
       const laterDays = settings(false);
       const sameDay = settings(true);
       const random = seeded(20250310);
       let reviews = 0, worst = 0;
       for (let h = 0; h < 1000; h++) {
         const marks = marksOf(random);
         let ours = fsrs.first(marks[0][1]);
         let theirs = laterDays.next_state(null, 0, marks[0][1]);
         for (const [i, [days, grade]] of marks.entries()) {
           if (i > 0) {
             ours = fsrs.next(ours, days, grade);
             theirs = (days === 0 ? sameDay : laterDays).next_state(theirs, days, grade);
           }
           for (const part of ['stability', 'difficulty']) {
             const off = relative(ours[part], theirs[part]);
             worst = Math.max(worst, off);
             assert.ok(off <= 1e-6, `history ${h}, mark ${i}: ${part} ${ours[part]}, ` +
                                    `ts-fsrs ${theirs[part]}`);
           }
           reviews++;
         }
       }
       t.diagnostic(`${reviews} reviews, the largest relative difference ${worst.toExponential(2)}`);
     });

  it('gives the recall ts-fsrs gives', { skip: !reference && 'ts-fsrs is not installed' }, () => {
    for (const [days, stability] of [[1, 0.212], [3, 2.3065], [10, 10], [400, 12.5], [0, 5]]) {
      const off = relative(fsrs.recall(days, stability),
                           reference.forgetting_curve(reference.default_w, days, stability));
      assert.ok(off <= 1e-7, `${days} days at ${stability}`);
    }
  });
});

describe('the due day', () => {
  it('is the first day recall is below 0.9', () => {
    // [stability, days after the mark it is due]
    for (const [stability, wait] of [
      [0.001, 1], [0.212, 1], [0.9999, 1], [1, 2], [1.0001, 2], [2.3065, 3], [8.2956, 9],
      [9.9999, 10], [10, 11], [365.4, 366],
    ]) {
      assert.equal(fsrs.dueDay(20000, stability) - 20000, wait, `stability ${stability}`);
      // On our own curve: not yet below on the day before, below on the day.
      assert.ok(fsrs.recall(wait - 1, stability) >= 0.9 - 1e-12, `stability ${stability}`);
      assert.ok(fsrs.recall(wait, stability) < 0.9, `stability ${stability}`);
    }
  });

  it('comes after a first mark, Missed the next day, Knew it three days on', () => {
    assert.equal(fsrs.dueDay(0, fsrs.first(fsrs.kAgain).stability), 1);
    assert.equal(fsrs.dueDay(0, fsrs.first(fsrs.kGood).stability), 3);
    // Knew it again when due: weeks on, not days.
    const second = fsrs.next(fsrs.first(fsrs.kGood), 3, fsrs.kGood);
    assert.ok(second.stability > 10 && second.stability < 20, `${second.stability}`);
  });
});
