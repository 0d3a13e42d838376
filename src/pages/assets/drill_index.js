// drill_index.js: the index's part of the drill. Each row shows its word's
// state (new, due, missed, knew it); Start in order, Shuffle, Review
// missed (the words last missed, shuffled) and Due today (the longest
// overdue first) start a drill; a filter narrows the rows by number, word
// or label; Reset progress forgets the site's marks. At a drill's end the
// index says how it went.
'use strict';

(() => {
  const { texts, fragment, schedule, storage, page } =
    (typeof module === 'object' ? null : globalThis.tangocho) ?? {};

  // Full-width letters match plain ones; kana stay apart.
  const fold = (text) => text.normalize('NFKC').toLowerCase();

  // Whether any of `fields` holds `query`, blanks around it left out.
  function matches(query, fields) {
    const folded = fold(query).trim();
    return fields.some((field) => fold(field).includes(folded));
  }

  const kStateTexts = { new: 'stateNew', due: 'stateDue', missed: 'stateMissed', knew: 'stateKnew' };

  // The rows the program wrote, each with its keys and a place for its
  // state at the end of its link.
  function readRows(list) {
    const rows = [];
    for (const item of list.querySelectorAll('li')) {
      const entry = page.readEntry(item);
      if (!entry) continue;
      const link = item.querySelector('a') ?? item;
      rows.push({
        ...entry, item, record: null,
        key: storage.wordKey(entry.numberText, entry.word),
        earlierKey: storage.earlierWordKey(entry.numberText, entry.word),
        state: link.appendChild(page.element('span')),
      });
    }
    return rows;
  }

  // The place of each number in a drill's order (its first, should a
  // link written by hand repeat one).
  function placesOf(order) {
    const places = new Map();
    order.forEach((number, place) => {
      if (!places.has(number)) places.set(number, place);
    });
    return places;
  }

  // A row's record on `today`: as stored or, where the drill in the
  // address marked the word and storage did not keep that mark, as the
  // mark made it, so a drill's marks count even where storage refuses.
  function recordOf(row, records, drill, today) {
    const stored = schedule.readRecord(storage.storedAt(records, row.key));
    const place = drill?.places.get(row.number);
    const drillMark = place === undefined ? '' : drill.marks[place];
    if (!drillMark || stored?.drill === drill.id) return stored;
    return schedule.mark(stored, drillMark === 'o', today, drill.id);
  }

  function showState(row, state) {
    row.state.textContent = texts[kStateTexts[state]];
    row.state.className = state;
  }

  // "Drill done: 16 knew it, 4 missed, of 20."
  function doneText(drill) {
    const count = (mark) => drill.marks.filter((made) => made === mark).length;
    return page.fill(texts.drillDone,
                     { knew: count('o'), missed: count('x'), total: drill.order.length });
  }

  // Goes to the first page of a new drill of `numbers`.
  function start(numbers, shuffled) {
    if (!numbers.length) return;
    const drill = { list: fragment.encodeList(numbers), id: fragment.newId(), shuffled, marks: [] };
    const first = shuffled ? fragment.shuffle(numbers, fragment.seedOf(drill.id))[0] : numbers[0];
    location.href = `${fragment.pageName(first)}#${fragment.writeDrill(drill)}`;
  }

  // The index's state: its rows and the controls the script adds.
  function makeIndex(nav, list) {
    const index = {
      site: storage.siteKey(location.href, document.body.dataset.title ?? ''),
      rows: readRows(list), missed: [], due: [],
      status: page.statusLine('done'),
    };
    const all = index.rows.map((row) => row.number);
    index.review = page.button('', () => start(index.missed, true));
    index.dueToday = page.button('', () => start(index.due, false));
    nav.append(page.button(texts.startInOrder, () => start(all, false)),
               page.button(texts.shuffle, () => start(all, true)), index.review, index.dueToday);
    nav.after(index.status);
    list.className = 'st';
    return index;
  }

  function addFilter(index, list) {
    const input = page.element('input', { type: 'search', id: 'filter' });
    input.oninput = () => {
      for (const row of index.rows) {
        row.item.hidden = !matches(input.value, [row.numberText, row.word, row.label]);
      }
    };
    list.before(page.element('p', { className: 'find' },
                             page.element('label', { htmlFor: 'filter' }, texts.filter), input));
  }

  function addReset(index, list) {
    list.after(page.element('p', {}, page.button(texts.resetProgress, () => {
      if (!confirm(texts.confirmReset)) return;
      const marks = storage.readMarks(page.openStore, index.site);
      marks.records = {};
      if (!storage.writeMarks(page.openStore, index.site, marks)) {
        page.sayNotSaved(index.status, texts);
      }
      location.hash = '';  // lest the last drill bring its marks back
      render(index);
    })));
  }

  function showCount(control, text, count) {
    control.textContent = page.fill(text, { count });
    control.disabled = !count;
  }

  function render(index) {
    const today = schedule.dayOf(new Date());
    const { records } = storage.readMarks(page.openStore, index.site);
    storage.carryOver(records, index.rows);
    const drill = fragment.readDrill(location.hash);
    if (drill) drill.places = placesOf(drill.order);
    for (const row of index.rows) {
      row.record = recordOf(row, records, drill, today);
      showState(row, schedule.stateOf(row.record, today));
    }
    index.missed = index.rows.filter((row) => row.record?.box === 1).map((row) => row.number);
    index.due = schedule.dueOrder(index.rows, today);
    showCount(index.review, texts.reviewMissed, index.missed.length);
    showCount(index.dueToday, texts.dueToday, index.due.length);
    index.status.textContent = drill?.ended ? doneText(drill) : '';
    if (fragment.readUnsaved(location.hash) === 'tell') page.sayNotSaved(index.status, texts);
  }

  function startIndexPage() {
    const nav = document.querySelector('header nav');
    const list = document.querySelector('main ul');
    if (!nav || !list) return;
    const index = makeIndex(nav, list);
    addFilter(index, list);
    addReset(index, list);
    render(index);
    // Back may show the page as it was left.
    addEventListener('pageshow', (e) => {
      if (e.persisted) render(index);
    });
  }

  if (typeof module === 'object') module.exports = { matches };
  else if (page?.kind === 'index') startIndexPage();
})();
