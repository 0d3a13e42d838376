// drill_fsrs.js: FSRS-6, the Free Spaced Repetition Scheduler of the
// open-spaced-repetition project, with its published default parameters,
// two grades (Missed is Again, 1; Knew it is Good, 3) and a desired
// retention of 0.9, as pure functions. The formulas, from the project's
// github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm (FSRS-6),
// for stability S (days until recall is 0.9), difficulty D and grade G:
//
//   recall after t days  R = (1 + F t / S)^-w20,  F = 0.9^(-1/w20) - 1
//   first mark           S = w[G-1],  D = w4 - e^(w5 (G-1)) + 1
//   difficulty           D' = w7 D0(4) + (1 - w7) (D - w6 (G-3) (10-D) / 9)
//   Good                 S' = S (e^w8 (11-D) S^-w9 (e^(w10 (1-R)) - 1) + 1)
//   Again                S' = min(w11 D^-w12 ((S+1)^w13 - 1) e^(w14 (1-R)), S)
//   on the same day      S' = S e^(w17 (G-3+w18)) S^-w19, at least S for Good
//
// Why: the open srs-benchmark (2025; about 10,000 users, 350 million
// reviews) gives FSRS-6 with default parameters and two grades a log loss
// of 0.326 to 0.339, against 0.490 for Anki's SM-2 and 0.547 for SM-2; a
// simulation puts fixed intervals at 1.57 times FSRS-6's review time for
// the same memory.
'use strict';

(() => {
  const kWeights = [
    0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
  ];
  const w = kWeights;
  const kAgain = 1;
  const kGood = 3;
  const kDecay = -w[20];
  const kFactor = 0.9 ** (1 / kDecay) - 1;
  const kLeastStability = 0.001;

  const clamp = (value, least, most) => Math.min(Math.max(value, least), most);

  // The probability of recall `days` after a mark, at `stability`.
  const recall = (days, stability) => (1 + (kFactor * days) / stability) ** kDecay;

  const initialDifficulty = (grade) => w[4] - Math.exp(w[5] * (grade - 1)) + 1;

  // { stability, difficulty } after a word's first mark.
  const first = (grade) => ({
    stability: w[grade - 1],
    difficulty: clamp(initialDifficulty(grade), 1, 10),
  });

  function nextDifficulty(difficulty, grade) {
    const damped = difficulty - (w[6] * (grade - 3) * (10 - difficulty)) / 9;
    return clamp(w[7] * initialDifficulty(4) + (1 - w[7]) * damped, 1, 10);
  }

  function nextStability({ stability: s, difficulty: d }, days, grade) {
    if (days === 0) {
      const growth = Math.exp(w[17] * (grade - 3 + w[18])) * s ** -w[19];
      return s * (grade >= kGood ? Math.max(growth, 1) : growth);
    }
    const r = recall(days, s);
    if (grade === kAgain) {
      return Math.min(w[11] * d ** -w[12] * ((s + 1) ** w[13] - 1) * Math.exp(w[14] * (1 - r)), s);
    }
    return s * (Math.exp(w[8]) * (11 - d) * s ** -w[9] * (Math.exp(w[10] * (1 - r)) - 1) + 1);
  }

  // `state` ({ stability, difficulty }) after a mark of `grade` `days`
  // whole days after the last (0: the same local day).
  const next = (state, days, grade) => ({
    stability: clamp(nextStability(state, days, grade), kLeastStability, 36500),
    difficulty: nextDifficulty(state.difficulty, grade),
  });

  // The first day recall is below 0.9, from `day`, the last mark's:
  // recall is 0.9 after exactly `stability` days.
  const dueDay = (day, stability) => day + Math.floor(stability) + 1;

  const fsrs = { kWeights, kAgain, kGood, recall, first, next, dueDay };
  if (typeof module === 'object') module.exports = fsrs;
  else (globalThis.tangocho ??= {}).fsrs = fsrs;
})();
