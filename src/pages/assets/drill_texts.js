// drill_texts.js: every text the drill's scripts show, in one object, so
// that pages in another language need only another copy of this file.
// {name} stands for a number the scripts fill in. The pages' own texts
// (Index, Answer, Prev, Next ...) are in their mark-up.
'use strict';

(() => {
  const texts = {
    // The index.
    startInOrder: 'Start in order',
    shuffle: 'Shuffle',
    reviewMissed: 'Review missed ({count})',
    dueToday: 'Due today ({count})',
    filter: 'Filter',
    resetProgress: 'Reset progress',
    confirmReset: 'Forget every mark made on this site?',
    drillDone: 'Drill done: {knew} knew it, {missed} missed, of {total}.',
    // A row's state, beside its word.
    stateNew: 'new',
    stateDue: 'due',
    stateMissed: 'missed',
    stateKnew: 'knew it',
    // A word page.
    missed: 'Missed',
    knewIt: 'Knew it',
    say: 'Say',
    // Where a drill needs a link the page has not: the list's first or
    // last page.
    prev: 'Prev',
    next: 'Next',
    place: '{place} / {total}',
    keys: 'Keys: Space or Enter, answer; \u2192 or N, next; \u2190 or P, previous; ' +
      'X or 1, missed; O or 2, knew it; S, say; I or Esc, index.',
    // Either page, once, when storage refuses a mark.
    notSaved: 'Marks are not being saved in this browser.',
  };

  if (typeof module === 'object') module.exports = texts;
  else (globalThis.tangocho ??= {}).texts = texts;
})();
