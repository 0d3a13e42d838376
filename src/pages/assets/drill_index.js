// drill_index.js: the index's part of the drill: each row's state; Today
// (the words due, then new ones), Continue and the other drills; a
// filter, whose rows every start drills; new words a day; Save, Load and
// Reset progress, whose script (drill_progress.js) comes on a press; how
// the last drill went; the direction and mode every start drills in; keys
// for it all. The rows, up to 100,000 in short lists, are touched
// only where they change.
'use strict';

(() => {
  const { texts, fragment, schedule, storage, page } = (typeof module === 'object'
    ? { schedule: require('./drill_schedule.js'), page: require('./drill_page.js') }
    : globalThis.tangocho) ?? {};

  // Full-width letters match plain ones; kana stay apart.
  const fold = (text) => text.normalize('NFKC').toLowerCase();

  // What the filter looks in: the fields folded, a line apart, so that no
  // match runs from one field into the next.
  const searchText = (fields) => fold(fields.join('\n'));

  // Whether any of `fields` holds `query`, blanks around it left out.
  const matches = (query, fields) => searchText(fields).includes(fold(query).trim());

  const kKeys = {
    '/': 'filter', t: 'today', s: 'shuffle', r: 'review', c: 'resume', '?': 'keys',
    Escape: 'escape',
  };
  const kPerDay = 20;  // new words a day, until set
  const kMostPerDay = 999;

  // The rows, list by list, each new and shown until found otherwise,
  // and how many rows each list holds.
  function readRows(parts) {
    const rows = [];
    for (const part of parts) {
      const before = rows.length;
      for (const item of part.list.children) {
        const entry = page.readEntry(item);
        if (entry) rows.push({ ...entry, item, part, record: null, state: 'new', shown: true, hidden: false });
      }
      part.rows = rows.length - before;
    }
    return rows;
  }

  // The rows, read when first needed: a learner with no marks needs none.
  function rowsOf(index) {
    if (!index.rows) {
      index.rows = readRows(index.parts);
      index.byNumber = new Map(index.rows.map((row) => [row.number, row]));
    }
    return index.rows;
  }

  // The rows the filter shows, which every start drills.
  const shownRows = (index) => rowsOf(index).filter((row) => row.shown);

  // Their numbers; or those of `numbers` whose rows it shows.
  function shownOf(index, numbers) {
    if (!numbers) return shownRows(index).map((row) => row.number);
    return index.query ? numbers.filter((number) => index.byNumber.get(number)?.shown) : numbers;
  }

  // The first `count` numbers, rows unread: Today's while nothing is marked.
  function firstNumbers(index, count) {
    const numbers = [];
    for (const part of index.parts) {
      for (const item of part.list.children) {
        if (numbers.length >= count) return numbers;
        const entry = page.readEntry(item);
        if (entry) numbers.push(entry.number);
      }
    }
    return numbers;
  }

  // The place of each number in a drill's order (its first).
  function placesOf(order) {
    const places = new Map();
    order.forEach((number, place) => {
      if (!places.has(number)) places.set(number, place);
    });
    return places;
  }

  // A row's record: `stored`, or as the drill in the address marked it
  // where storage did not keep the mark (it may refuse).
  function recordOf(row, stored, drill, today) {
    const place = drill?.places.get(row.number);
    const drillMark = place === undefined ? '' : drill.marks[place];
    if (!drillMark || stored?.drill === drill.id) return stored;
    return schedule.mark(stored, drillMark === 'o', today, drill.id);
  }

  // The style sheet shows a row's state by its class, named by the
  // index's <main>; a new row has none.
  function showState(row, state) {
    if (row.state === state) return;
    row.state = state;
    row.item.className = state === 'new' ? '' : state;
  }

  // How the drill went, done or stopped.
  function resultText(drill) {
    const count = (mark) => drill.marks.filter((made) => made === mark).length;
    const total = drill.order.length;
    const knew = count('o'), missed = count('x');
    if (!drill.stopped) return page.fill(texts.drillDone, { knew, missed, total });
    const seen = Math.max(drill.stopped, drill.marks.findLastIndex(Boolean) + 1);
    return page.fill(texts.drillStopped, { seen, knew, missed, left: total - seen });
  }

  // The drill to continue the site keeps ({ n, h }) as { href, place,
  // total, id }, or null.
  function resumeOf(kept) {
    const drill = typeof kept?.h === 'string' ? fragment.readDrill(`#${kept.h}`) : null;
    const place = drill ? drill.order.indexOf(kept.n) : -1;
    if (place < 0) return null;
    return { href: `${fragment.pageName(kept.n)}#${kept.h}`, place: place + 1,
             total: drill.order.length, id: drill.id };
  }

  // Goes to the first page of a new drill of `numbers`, drilled `way`
  // ({ direction, mode }).
  function start(numbers, shuffled, way) {
    if (!numbers.length) return;
    const drill = { list: fragment.encodeList(numbers), id: fragment.newId(), shuffled, marks: [], ...way };
    const first = shuffled ? fragment.shuffle(numbers, fragment.seedOf(drill.id))[0] : numbers[0];
    location.href = `${fragment.pageName(first)}#${fragment.writeDrill(drill)}`;
  }

  function makeIndex(nav, lists) {
    const index = {
      siteKey: storage.siteKey(location.href),
      parts: Array.from(lists, (list) => ({ list, rows: 0, shown: 0, height: '' })),
      rows: null, query: '', missed: [], today: [], day: 0, resume: null, way: wayOf({}),
      status: page.statusLine('done'),
      help: page.element('p', { className: 'keys', hidden: true, tabIndex: -1 }, texts.indexKeys),
    };
    index.actions = {
      today: page.button('', () => start(index.today, false, index.way)),
      resume: page.button('', () => {
        if (index.resume) location.href = index.resume.href;
      }),
      inOrder: page.button(texts.startInOrder, () => start(shownOf(index), false, index.way)),
      shuffle: page.button(texts.shuffle, () => start(shownOf(index), true, index.way)),
      review: page.button('', () => start(shownOf(index, index.missed), true, index.way)),
    };
    nav.append(...Object.values(index.actions));
    nav.after(index.status);
    return index;
  }

  // Shows the rows whose search text holds `query`, hides the rest and
  // lists left empty, and sizes a list that shows only some of its rows
  // by them, for as long as the browser skips it off the screen (a whole
  // list keeps the size it had). A row's element changes only in a list
  // that shows: an empty list hides all.
  function showOnly(index, query, searched) {
    const { rows, parts } = index;
    index.query = query;
    for (const part of parts) part.shown = 0;
    for (let i = 0; i < rows.length; i++) {
      const row = rows[i];
      row.shown = !query || searched[i].includes(query);
      if (row.shown) row.part.shown++;
    }
    for (const row of rows) {
      if (row.part.shown && row.hidden === row.shown) row.item.hidden = row.hidden = !row.shown;
    }
    for (const part of parts) {
      const height = part.shown && part.shown < part.rows ? `${part.shown * index.rowHeight}px` : '';
      if (part.list.hidden !== !part.shown) part.list.hidden = !part.shown;
      if (part.height !== height) part.list.style.containIntrinsicSize = part.height = height;
    }
  }

  function addFilter(index, first) {
    index.filter = page.element('input', { type: 'search', id: 'filter' });
    // Made on first use: each row's search text, a row's height.
    let searched = null;
    const prepare = () => {
      searched ??= rowsOf(index).map((row) => searchText([row.numberText, row.word, row.label, row.answer]));
      index.rowHeight ??= first.getBoundingClientRect().height / first.children.length || 52;
    };
    index.filter.onfocus = prepare;
    index.filter.oninput = () => {
      prepare();
      showOnly(index, fold(index.filter.value).trim(), searched);
      showCounts(index);
    };
    const find = page.element('p', { className: 'find' },
                              page.element('label', { htmlFor: 'filter' }, texts.filter),
                              index.filter);
    first.before(find, index.help);
    page.addKeysHint(index.filter, index.help, texts);
  }

  // The way the site keeps ({ d, m }) as { direction, mode }, each its
  // default where it is no value of it.
  const wayOf = (kept) => fragment.readWay(new URLSearchParams({ d: kept.d ?? '', mode: kept.m ?? '' }));

  // A choice of `values` ([value, text]), labelled `label`.
  function choice(id, label, values, onchange) {
    const select = page.element('select', { id, onchange },
      ...values.map(([value, text]) => page.element('option', { value }, text)));
    return [page.element('label', { htmlFor: id }, label), select];
  }

  // Beside the starts: the direction and the mode they drill in, which
  // the browser keeps; Today, Review missed and the rows' states follow
  // the direction chosen.
  function addWay(index, nav) {
    const changed = () => {
      const site = storage.readSite(page.openStore, index.siteKey);
      site.way = { d: index.direction.value, m: index.mode.value };
      if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
      render(index);
    };
    const [directionLabel, direction] = choice('direction', texts.direction,
      [['wa', texts.wordToAnswer], ['aw', texts.answerToWord]], changed);
    const [modeLabel, mode] = choice('mode', texts.mode,
      [['show', texts.modeShow], ['type', texts.modeType], ['choose', texts.modeChoose]], changed);
    Object.assign(index, { direction, mode });
    nav.after(page.element('p', { className: 'way' }, directionLabel, direction, modeLabel, mode));
  }

  // Shows the way `site` keeps on the choices, for the starts.
  function showWay(index, site) {
    const { direction, mode } = wayOf(site.way);
    index.way = { direction, mode };
    index.direction.value = direction;
    index.mode.value = mode;
  }

  const isPerDay = (count) => Number.isInteger(count) && count >= 0 && count <= kMostPerDay;
  const perDayOf = (site) => (isPerDay(site.perDay) ? site.perDay : kPerDay);

  // Under the list: new words a day; save, load, reset the marks.
  function addTools(index, list) {
    index.perDay = page.element('input', {
      type: 'number', id: 'perday', min: 0, max: kMostPerDay, inputMode: 'numeric',
    });
    index.perDay.onchange = () => setPerDay(index);
    const chooser = page.element('input', { type: 'file', accept: '.json,application/json', hidden: true });
    const rerender = () => render(index);
    chooser.onchange = () => {
      const [file] = chooser.files;
      if (file) withProgress((progress) => progress.loadProgress(index, file, rerender));
      chooser.value = '';
    };
    index.message = page.statusLine('message');
    list.after(page.element('p', { className: 'tools' },
      page.element('label', { htmlFor: 'perday' }, texts.newPerDay), index.perDay,
      page.button(texts.saveProgress, () => withProgress((progress) => progress.saveProgress(index))),
      // The chooser opens at once: a browser opens it only on a press.
      page.button(texts.loadProgress, () => chooser.click()), chooser,
      page.button(texts.resetProgress,
                  () => withProgress((progress) => progress.resetProgress(index, rerender)))), index.message);
  }

  // drill_progress.js and its texts, loaded on the first press that needs
  // them: a learner who only drills never downloads them. Runs `task` with
  // it once loaded; where they could not load, the next press tries again.
  let progressLoaded = null;
  function withProgress(task) {
    progressLoaded ??= page.loadScripts(['progress_texts.js', 'drill_progress.js']);
    progressLoaded.then(() => task(globalThis.tangocho.progress), () => {
      progressLoaded = null;
    });
  }

  function setPerDay(index) {
    const value = Number(index.perDay.value);
    if (!isPerDay(value)) return;
    const site = storage.readSite(page.openStore, index.siteKey);
    site.perDay = value;
    if (!storage.writeSite(page.openStore, site)) page.sayNotSaved(index.status, texts);
    index.site.perDay = value;
    showToday(index);
  }

  function showCount(control, text, count) {
    control.textContent = page.fill(text, { count });
    control.disabled = !count;
  }

  // How many of `entries` ({ number, record }) were first marked `today`:
  // the new words of the day so far.
  const newOn = (entries, today) => entries.filter((entry) => entry.record?.first === today).length;

  // The numbers of a day's drill: the due `entries`, the longest overdue
  // first (ties in the entries' order), then at most `newLeft` new ones in
  // the entries' order.
  function todayOrder(entries, today, newLeft) {
    const due = entries.filter((entry) => entry.record && schedule.dueDay(entry.record) <= today)
      .sort((first, second) => schedule.dueDay(first.record) - schedule.dueDay(second.record));
    const fresh = entries.filter((entry) => !entry.record).slice(0, Math.max(0, newLeft));
    return [...due, ...fresh].map((entry) => entry.number);
  }

  // Today's drill of the rows shown.
  function showToday(index) {
    const perDay = perDayOf(index.site);
    if (!index.rows) {
      index.today = firstNumbers(index, perDay);
    } else {
      const newLeft = perDay - newOn(index.rows, index.day);
      index.today = todayOrder(shownRows(index), index.day, newLeft);
    }
    showCount(index.actions.today, texts.today, index.today.length);
  }

  // Today and Review missed count the words shown.
  function showCounts(index) {
    showToday(index);
    showCount(index.actions.review, texts.reviewMissed, shownOf(index, index.missed).length);
  }

  function showResume(index) {
    const { resume } = index;
    const control = index.actions.resume;
    control.hidden = control.disabled = !resume;
    if (resume) control.textContent = page.fill(texts.continueDrill, resume);
  }

  // Whether `records` holds any record at all.
  function hasAny(records) {
    for (const key in records) {
      if (Object.hasOwn(records, key)) return true;
    }
    return false;
  }

  // Each row's record and state on `today` in the direction chosen, and
  // the words missed; a drill's marks count in its own direction only.
  function showStates(index, site, earlier, found) {
    const { direction } = index.way;
    const drill = found?.direction === direction ? found : null;
    if (drill) drill.places = placesOf(drill.order);
    for (const row of rowsOf(index)) {
      row.record = recordOf(row, storage.takeRecord(site, earlier, row, direction), drill, index.day);
      showState(row, schedule.stateOf(row.record, index.day));
    }
    index.missed = index.rows.filter((row) => row.record?.missed).map((row) => row.number);
  }

  function render(index) {
    index.day = schedule.dayOf(new Date());
    const site = storage.readSite(page.openStore, index.siteKey);
    const earlier = storage.readEarlierSites(page.openStore, index.siteKey);
    const drill = fragment.readDrill(location.hash);
    showWay(index, site);
    // With no mark anywhere every row is new, as the page has it.
    if (index.rows || hasAny(storage.recordsIn(site, index.way.direction).records) ||
        earlier.some((value) => hasAny(value.records)) || drill?.marks.some(Boolean)) {
      showStates(index, site, earlier, drill);
    }
    index.resume = resumeOf(site.resume);
    // A drill ended or stopped is no drill to continue.
    if ((drill?.ended || drill?.stopped) && index.resume?.id === drill.id) {
      index.resume = site.resume = undefined;
      site.changed = true;
    }
    if (site.changed) {
      storage.writeSite(page.openStore, site);
      storage.writeEarlierSites(page.openStore, earlier);
    }
    index.site = site;
    index.perDay.value = perDayOf(site);
    showCounts(index);
    showResume(index);
    index.status.textContent = drill?.ended || drill?.stopped ? resultText(drill) : '';
    if (fragment.readUnsaved(location.hash) === 'tell') page.sayNotSaved(index.status, texts);
  }

  // What key event `e`, typed `where`, does on the index, or ''.
  const keyAction = (e, where) => page.keyAction(kKeys, e, where);

  function onKey(index, e) {
    const action = keyAction(e, page.whereTyped(e));
    if (!action || (action === 'escape' && index.help.hidden)) return;
    e.preventDefault();
    if (action === 'filter') index.filter.focus();
    else if (action === 'keys' || action === 'escape') page.toggleHelp(index.help);
    else index.actions[action].click();
  }

  function startIndexPage() {
    const nav = document.querySelector('header nav');
    const main = document.querySelector('main');
    const lists = main?.querySelectorAll(':scope > ul') ?? [];
    if (!nav || !lists.length) return;
    // Named first, the store opens while the controls are made, and the
    // first read waits less for it.
    try {
      page.openStore();
    } catch {
      // Refused: render() finds the same.
    }
    const index = makeIndex(nav, lists);
    addWay(index, nav);
    addFilter(index, lists[0]);
    addTools(index, lists[lists.length - 1]);
    render(index);
    addEventListener('keydown', (e) => onKey(index, e));
    // Back may show the page as it was left.
    addEventListener('pageshow', (e) => {
      if (e.persisted) render(index);
    });
    // Share needs an address: only a served index loads share.js, with
    // its texts, which loads the QR code library when Share is pressed.
    if (/^https?:$/.test(location.protocol)) page.loadScripts(['share_texts.js', 'share.js']).catch(() => {});
  }

  if (typeof module === 'object') module.exports = { matches, searchText, keyAction, newOn, todayOrder };
  else if (page?.kind === 'index') startIndexPage();
})();
