// drill_index.js: the index's part of the drill. Each row shows its word's
// state (new, due, missed, knew it); Start in order, Shuffle, Review
// missed (the words last missed, shuffled) and Due today (the longest
// overdue first) start a drill; a filter narrows the rows by number, word,
// label or answer, and every start then drills only the rows it shows;
// Reset progress forgets the site's marks. At a drill's end the index
// says how it went.
//
// An index may hold 100,000 rows, in lists (<ul>) of a hundred that the
// browser lays out only near the screen: what runs as the page opens and
// at each key typed into the filter touches a row's element only where
// the row changes.
'use strict';

(() => {
  const { texts, fragment, schedule, storage, page } =
    (typeof module === 'object' ? null : globalThis.tangocho) ?? {};

  // Full-width letters match plain ones; kana stay apart.
  const fold = (text) => text.normalize('NFKC').toLowerCase();

  // What the filter looks in: the fields folded, a line apart, so that no
  // match runs from one field into the next.
  const searchText = (fields) => fold(fields.join('\n'));

  // Whether any of `fields` holds `query`, blanks around it left out.
  const matches = (query, fields) => searchText(fields).includes(fold(query).trim());

  const kStateTexts = { new: 'stateNew', due: 'stateDue', missed: 'stateMissed', knew: 'stateKnew' };

  // `text` as a CSS string, for the style sheet to show.
  const cssString = (text) => `"${text.replace(/["\\]/g, '\\$&').replace(/\n/g, '\\a ')}"`;

  // The rows the program wrote, list by list, each with its element and
  // the list it stands in; every row new and shown until found otherwise.
  function readRows(parts) {
    const rows = [];
    for (const part of parts) {
      for (const item of part.list.children) {
        const entry = page.readEntry(item);
        if (entry) rows.push({ ...entry, item, part, record: null, state: 'new', shown: true });
      }
    }
    return rows;
  }

  // The index's rows, read when first needed: a learner with no marks yet
  // opens the index to drill, and needs none of them.
  function rowsOf(index) {
    if (!index.rows) {
      index.rows = readRows(index.parts);
      index.byNumber = new Map(index.rows.map((row) => [row.number, row]));
    }
    return index.rows;
  }

  // The numbers of the rows the filter shows, in list order; or, of
  // `numbers`, those whose rows it shows, in their order. Every start
  // drills these.
  function shownOf(index, numbers) {
    if (!numbers) return rowsOf(index).filter((row) => row.shown).map((row) => row.number);
    return index.query ? numbers.filter((number) => index.byNumber.get(number)?.shown) : numbers;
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

  // The style sheet shows a row's state by its class; a new row has none.
  function showState(row, state) {
    if (row.state === state) return;
    row.state = state;
    row.item.className = state === 'new' ? '' : state;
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
  function makeIndex(nav, main, lists) {
    const index = {
      site: storage.siteKey(location.href, document.body.dataset.title ?? ''),
      parts: Array.from(lists, (list) => ({ list, shown: 0, height: '' })),
      rows: null, query: '', missed: [], due: [],
      status: page.statusLine('done'),
    };
    index.review = page.button('', () => start(shownOf(index, index.missed), true));
    index.dueToday = page.button('', () => start(shownOf(index, index.due), false));
    nav.append(page.button(texts.startInOrder, () => start(shownOf(index), false)),
               page.button(texts.shuffle, () => start(shownOf(index), true)),
               index.review, index.dueToday);
    nav.after(index.status);
    for (const [state, key] of Object.entries(kStateTexts)) {
      main.style.setProperty(`--state-${state}`, cssString(texts[key]));
    }
    main.classList.add('st');
    return index;
  }

  // Shows the rows whose search text holds `query` (every row for '') and
  // hides the rest, and each list left with none. A list off screen keeps
  // the height it had when last laid out: while a filter stands, it is
  // given that of the rows it shows instead, so the page is about as long
  // as what it shows.
  function showOnly(index, query, searched) {
    const { rows, parts } = index;
    index.query = query;
    for (const part of parts) part.shown = 0;
    for (let i = 0; i < rows.length; i++) {
      const row = rows[i];
      const shown = !query || searched[i].includes(query);
      if (shown !== row.shown) {
        row.shown = shown;
        row.item.hidden = !shown;
      }
      if (shown) row.part.shown++;
    }
    const rowHeight = index.rowHeight;
    for (const part of parts) {
      const height = query && part.shown ? `${part.shown * rowHeight}px` : '';
      if (part.list.hidden !== !part.shown) part.list.hidden = !part.shown;
      if (part.height !== height) part.list.style.containIntrinsicSize = part.height = height;
    }
  }

  function addFilter(index, first) {
    const input = page.element('input', { type: 'search', id: 'filter' });
    // Each row's search text is made once, when the filter is first used.
    let searched = null;
    const prepare = () => {
      searched ??= rowsOf(index).map((row) => searchText([row.numberText, row.word, row.label, row.answer]));
      // A row's height as laid out, while every row of the first list is.
      index.rowHeight ??= first.getBoundingClientRect().height / first.children.length || 52;
    };
    input.onfocus = prepare;
    input.oninput = () => {
      prepare();
      showOnly(index, fold(input.value).trim(), searched);
      showCounts(index);
    };
    first.before(page.element('p', { className: 'find' },
                              page.element('label', { htmlFor: 'filter' }, texts.filter), input));
  }

  function addReset(index, last) {
    last.after(page.element('p', {}, page.button(texts.resetProgress, () => {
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

  // The review buttons count the words they would drill: those shown.
  function showCounts(index) {
    showCount(index.review, texts.reviewMissed, shownOf(index, index.missed).length);
    showCount(index.dueToday, texts.dueToday, shownOf(index, index.due).length);
  }

  // Whether `records` holds any record at all.
  function hasAny(records) {
    for (const key in records) {
      if (Object.hasOwn(records, key)) return true;
    }
    return false;
  }

  // Each row's record and state on `today`, and the words missed and due.
  function showStates(index, records, drill, today) {
    const rows = rowsOf(index);
    for (const row of rows) {
      row.key ??= storage.wordKey(row.numberText, row.word);
      row.earlierKey ??= storage.earlierWordKey(row.numberText, row.word);
    }
    storage.carryOver(records, rows);
    if (drill) drill.places = placesOf(drill.order);
    for (const row of rows) {
      row.record = recordOf(row, records, drill, today);
      showState(row, schedule.stateOf(row.record, today));
    }
    index.missed = rows.filter((row) => row.record?.box === 1).map((row) => row.number);
    index.due = schedule.dueOrder(rows, today);
  }

  function render(index) {
    const today = schedule.dayOf(new Date());
    const { records } = storage.readMarks(page.openStore, index.site);
    const drill = fragment.readDrill(location.hash);
    // With no mark anywhere every row is new, as the page has it.
    if (index.rows || hasAny(records) || drill?.marks.some(Boolean)) {
      showStates(index, records, drill, today);
    }
    showCounts(index);
    index.status.textContent = drill?.ended ? doneText(drill) : '';
    if (fragment.readUnsaved(location.hash) === 'tell') page.sayNotSaved(index.status, texts);
  }

  function startIndexPage() {
    const nav = document.querySelector('header nav');
    const main = document.querySelector('main');
    const lists = main?.querySelectorAll(':scope > ul') ?? [];
    if (!nav || !lists.length) return;
    const index = makeIndex(nav, main, lists);
    addFilter(index, lists[0]);
    addReset(index, lists[lists.length - 1]);
    render(index);
    // Back may show the page as it was left.
    addEventListener('pageshow', (e) => {
      if (e.persisted) render(index);
    });
  }

  if (typeof module === 'object') module.exports = { matches, searchText };
  else if (page?.kind === 'index') startIndexPage();
})();
