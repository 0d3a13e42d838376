// drill_schedule.js: a word's record, the marks that change it, and what
// is due when, by FSRS-6 (drill_fsrs.js); the index plans the day by it. A mark made again in the same
// drill (after Back) replaces that drill's first; any other second mark on
// one local day is a same-day review.
//
// A record: { stability, difficulty, day (of the last mark), first (of the
// first), marks, missed (the last), drill (the last mark's, if any),
// before (the record before that drill's mark, or null), label (storage's,
// drill_storage.js) }, stored as { s, d, t, f, n, x, i, p, l }. A Leitner
// box the scripts before kept, { b: 1 to 5, t }, reads as a stability of
// its interval, 2^(b-1) days, and the difficulty of a first Good.
'use strict';

(() => {
  const { fsrs } = (typeof module === 'object'
    ? { fsrs: require('./drill_fsrs.js') } : globalThis.tangocho) ?? {};

  // The local date as a day count: 23:30 and 00:30 are a day apart.
  const dayOf = (date) =>
    Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 864e5);

  const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
  const isDay = Number.isSafeInteger;
  const isIn = (value, least, most) => Number.isFinite(value) && value >= least && value <= most;

  function readFsrs(stored) {
    const { s, d, t, f = t, n = 1, x, l } = stored;
    if (!isIn(s, 0.001, 36500) || !isIn(d, 1, 10) || !isDay(t) || !isDay(f) ||
        !Number.isSafeInteger(n) || n < 1) {
      return null;
    }
    return { stability: s, difficulty: d, day: t, first: f, marks: n, missed: x === 1,
             label: typeof l === 'string' ? l : undefined };
  }

  function readLeitner({ b, t }) {
    if (!Number.isInteger(b) || b < 1 || b > 5 || !isDay(t)) return null;
    return { stability: 2 ** (b - 1), difficulty: fsrs.first(fsrs.kGood).difficulty, day: t,
             first: t, marks: 1, missed: b === 1 };
  }

  // The record of a stored value, or null: storage and progress files may
  // hold anything, and what is of neither shape is no mark.
  function readRecord(stored) {
    if (!isObject(stored)) return null;
    const record = 's' in stored ? readFsrs(stored) : readLeitner(stored);
    if (!record) return null;
    const before = 's' in stored && isObject(stored.p) ? readFsrs(stored.p) : null;
    return { ...record, drill: typeof stored.i === 'string' ? stored.i : undefined, before };
  }

  // Four decimals: more than a schedule of whole days tells apart.
  const rounded = (value) => Math.round(value * 1e4) / 1e4;

  function storedRecord(record) {
    const { stability, difficulty, day, first, marks, missed, drill, before, label } = record;
    const stored = { s: rounded(stability), d: rounded(difficulty), t: day, f: first, n: marks };
    if (missed) stored.x = 1;
    if (label) stored.l = label;
    if (drill !== undefined) stored.i = drill;
    if (before) stored.p = storedRecord({ ...before, drill: undefined, before: null, label: undefined });
    return stored;
  }

  // The record after a mark on `day` in `drill` (an id, or undefined
  // outside a drill).
  function mark(record, knew, day, drill) {
    const before = record && drill && record.drill === drill ? record.before : record;
    const grade = knew ? fsrs.kGood : fsrs.kAgain;
    const state = before ? fsrs.next(before, Math.max(0, day - before.day), grade) : fsrs.first(grade);
    return {
      ...state, day, first: before ? before.first : day, marks: before ? before.marks + 1 : 1,
      missed: !knew, drill,
      // Kept only for a mark made again in the same drill.
      before: before && drill ? { ...before, drill: undefined, before: null } : null,
    };
  }

  const dueDay = (record) => fsrs.dueDay(record.day, record.stability);

  // 'new', 'due', 'missed' or 'knew' on `today`.
  function stateOf(record, today) {
    if (!record) return 'new';
    if (dueDay(record) <= today) return 'due';
    return record.missed ? 'missed' : 'knew';
  }

  const schedule = { dayOf, readRecord, storedRecord, mark, dueDay, stateOf };
  if (typeof module === 'object') module.exports = schedule;
  else (globalThis.tangocho ??= {}).schedule = schedule;
})();
