// drill_schedule.js: when a word comes back, on Leitner boxes. A missed
// word goes to box 1, a known one up a box (a new word straight to box 2,
// at most box 5); a word in box 1, 2, 3, 4 or 5 is due 1, 2, 4, 8 or 16
// days after the day of its last mark.
//
// A word's record: { box, day (of its last mark), drill (the id of the
// drill it was made in, if any), before ({ box, day } before that mark,
// or null) }. Storage keeps it in the short names it has always had,
// { b, t, d, p }, so the marks already made keep working.
'use strict';

(() => {
  const kTopBox = 5;

  // The local date as a day count: 23:30 and 00:30 are a day apart.
  const dayOf = (date) =>
    Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 864e5);

  const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
  const isBox = (box) => Number.isInteger(box) && box >= 1 && box <= kTopBox;
  const isPlace = (stored) => isObject(stored) && isBox(stored.b) && Number.isSafeInteger(stored.t);

  // The record of a stored value, or null where it is none: storage may
  // hold anything, and a record not of this shape is no mark at all.
  function readRecord(stored) {
    if (!isPlace(stored)) return null;
    return {
      box: stored.b,
      day: stored.t,
      drill: typeof stored.d === 'string' ? stored.d : undefined,
      before: isPlace(stored.p) ? { box: stored.p.b, day: stored.p.t } : null,
    };
  }

  const storedRecord = (record) => ({
    b: record.box, t: record.day, d: record.drill,
    p: record.before ? { b: record.before.box, t: record.before.day } : 0,
  });

  // The record after a mark on `day` in `drill` (an id, or undefined
  // outside a drill). A second mark in one drill, after Back, replaces
  // the first: it counts from where the word stood before that drill.
  function mark(record, knew, day, drill) {
    const before = record && drill && record.drill === drill
      ? record.before
      : record && { box: record.box, day: record.day };
    const box = !knew ? 1 : before ? Math.min(before.box + 1, kTopBox) : 2;
    return { box, day, drill, before: before || null };
  }

  const dueDay = (record) => record.day + 2 ** (record.box - 1);

  // 'new', 'due', 'missed' or 'knew' on `today`.
  function stateOf(record, today) {
    if (!record) return 'new';
    if (dueDay(record) <= today) return 'due';
    return record.box === 1 ? 'missed' : 'knew';
  }

  // The numbers of the due `entries` ({ number, record }), the longest
  // overdue first, ties in the entries' order.
  const dueOrder = (entries, today) => entries
    .filter((entry) => entry.record && dueDay(entry.record) <= today)
    .sort((first, second) => dueDay(first.record) - dueDay(second.record))
    .map((entry) => entry.number);

  const schedule = { dayOf, readRecord, storedRecord, mark, stateOf, dueOrder };
  if (typeof module === 'object') module.exports = schedule;
  else (globalThis.tangocho ??= {}).schedule = schedule;
})();
