// drill_fragment.js: a drill as it rides in the address's fragment, which
// reload, Back and a copied link keep:
//
//   #o=1-20,31&s=k3f9a&r=1&m=o4xo2
//
// is entries 1 to 20 and 31 (o), shuffled (r=1) by the seed of the
// drill's id (s), and the marks so far (m: o knew it, x missed, _ not yet,
// a count after a mark that repeats). `end=1` on the index ends a drill;
// `stop=K` ends it where it was stopped, K words in. `d=aw` drills from
// the answer to the word (else from the word to the answer), and
// `mode=type` or `mode=choose` has the answer typed or chosen of four
// (else shown and graded by the learner); any other value is the default.
// `unsaved` rides along with or without a drill: `tell` when storage has
// just refused a mark, so the next page says so, and `told` after that.
//
// A fragment is anyone's to write, so what it holds is bounded first:
// 32-bit numbers, at most kMostEntries of them, no mark past the end.
'use strict';

(() => {
  const kMostEntries = 100000;  // more than a site holds
  const kLeastNumber = -(2 ** 31);
  const kMostNumber = 2 ** 31 - 1;
  const kIdPattern = /^[0-9a-z]{0,8}$/;
  const kModes = ['show', 'type', 'choose'];

  const isEntryNumber = (number) => number >= kLeastNumber && number <= kMostNumber;

  // The page of entry `number`, named as the program names it: "%03d".
  function pageName(number) {
    const digits = String(Math.abs(number)).padStart(number < 0 ? 2 : 3, '0');
    return `word-${number < 0 ? '-' : ''}${digits}.html`;
  }

  // Three or more numbers in a row go as first-last, so a drill in list
  // order stays short at any size: [1, 2, 3, 5, 7, 8] is "1-3,5,7,8".
  function encodeList(numbers) {
    const parts = [];
    for (let first = 0; first < numbers.length; first++) {
      let last = first;
      while (numbers[last + 1] === numbers[last] + 1) last++;
      if (last - first >= 2) {
        parts.push(`${numbers[first]}-${numbers[last]}`);
        first = last;
      } else {
        parts.push(String(numbers[first]));
      }
    }
    return parts.join(',');
  }

  // The numbers encodeList wrote, or null for anything else, for numbers
  // no entry has, or for more than a drill holds; counted before a run is
  // spelt out, so no text can make it long.
  function decodeList(text) {
    const numbers = [];
    for (const part of text.split(',')) {
      const run = /^(-?\d{1,10})(?:-(-?\d{1,10}))?$/.exec(part);
      if (!run) return null;
      const first = Number(run[1]);
      const last = Number(run[2] ?? run[1]);
      if (!isEntryNumber(first) || !isEntryNumber(last) || last < first ||
          numbers.length + (last - first) >= kMostEntries) {
        return null;
      }
      for (let number = first; number <= last; number++) numbers.push(number);
    }
    return numbers;
  }

  // Seeded (mulberry32), so every page of a drill finds the same order.
  function shuffle(list, seed) {
    const shuffled = list.slice();
    let state = seed;
    for (let i = shuffled.length - 1; i > 0; i--) {
      state = (state + 0x6d2b79f5) | 0;
      let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
      mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
      const other = Math.floor((((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32) * (i + 1));
      [shuffled[i], shuffled[other]] = [shuffled[other], shuffled[i]];
    }
    return shuffled;
  }

  // A drill's id is up to 8 letters and digits: a number written in base
  // 36, whose low 32 bits seed its shuffle.
  const seedOf = (drillId) => parseInt(drillId, 36) | 0;
  const newId = () => Math.floor(Math.random() * 36 ** 6).toString(36);

  // A run of one mark goes as the mark and its length ("o4"); the places
  // not yet marked at the end are left out.
  const encodeMarks = (marks) => Array.from(marks, (mark) => mark || '_').join('')
    .replace(/_+$/, '').replace(/(.)\1+/g, (run, mark) => mark + run.length);

  // The marks of a drill of `length` places: 'o', 'x' or '' for each.
  // Each run is cut to the places left before it is spelt out; any other
  // character is a place not yet marked.
  function decodeMarks(text, length) {
    const marks = [];
    for (const [, mark, count] of text.matchAll(/([ox_])(\d*)|[\s\S]/g)) {
      if (marks.length >= length) break;
      const times = mark && count ? Math.min(Number(count), length - marks.length) : 1;
      const value = mark === 'o' || mark === 'x' ? mark : '';
      for (let i = 0; i < times; i++) marks.push(value);
    }
    while (marks.length < length) marks.push('');
    return marks;
  }

  // The drill in `hash` (location.hash), or null where it holds none:
  // { list, id, shuffled, order, marks, ended, stopped (K, else 0) },
  // `list` as written.
  function readDrill(hash) {
    const fields = new URLSearchParams(hash.slice(1));
    const list = fields.get('o') ?? '';
    const drillId = fields.get('s') ?? '';
    const numbers = decodeList(list);
    if (!numbers || !kIdPattern.test(drillId)) return null;
    const shuffled = fields.get('r') === '1';
    const order = shuffled ? shuffle(numbers, seedOf(drillId)) : numbers;
    const stop = /^\d{1,6}$/.test(fields.get('stop')) ? Number(fields.get('stop')) : 0;
    return { list, id: drillId, shuffled, order,
             marks: decodeMarks(fields.get('m') ?? '', order.length), ended: fields.has('end'),
             stopped: Math.min(stop, order.length), ...readWay(fields) };
  }

  // How a drill asks: { direction: 'wa' or 'aw', mode: one of kModes }.
  const readWay = (fields) => ({
    direction: fields.get('d') === 'aw' ? 'aw' : 'wa',
    mode: kModes.includes(fields.get('mode')) ? fields.get('mode') : 'show',
  });

  // `tell`, `told` or '': what the fragment says of storage refusing marks.
  function readUnsaved(hash) {
    const unsaved = new URLSearchParams(hash.slice(1)).get('unsaved');
    return unsaved === 'tell' || unsaved === 'told' ? unsaved : '';
  }

  // The defaults go unwritten, so a drill of today's pages keeps its address.
  const writeWay = ({ direction, mode }) =>
    `${direction === 'aw' ? '&d=aw' : ''}${kModes.includes(mode) && mode !== 'show' ? '&mode=' + mode : ''}`;

  const writeDrill = (drill) => {
    const marks = encodeMarks(drill.marks);
    return `o=${drill.list}&s=${drill.id}${drill.shuffled ? '&r=1' : ''}${writeWay(drill)}` +
      (marks ? '&m=' + marks : '');
  };

  const fragment = {
    pageName, encodeList, decodeList, shuffle, seedOf, newId, encodeMarks, decodeMarks,
    readDrill, readWay, readUnsaved, writeDrill,
  };
  if (typeof module === 'object') module.exports = fragment;
  else (globalThis.tangocho ??= {}).fragment = fragment;
})();
