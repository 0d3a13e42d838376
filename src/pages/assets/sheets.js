// sheets.js: the test sheet and the cards as a teacher sets them, above
// the sheet on screen (never on paper). The choices ride in the address's
// fragment, so a link keeps a test:
//
//   test.html#from=1&to=40&label=noun&n=20&dir=aw&v=B&key=1
//
// from, to: the entries numbered so (either may be left out); label: the
// entries of that label; n: how many questions, picked from those; dir:
// wa (word, then the answer written), aw (the answer, then the word) or
// mix (by turns); v: a version letter, A to Z, whose shuffle picks the
// questions and orders them (without one, list order); key=1: the sheet
// again with the answers filled in, on a page of its own. The cards take
// from, to and label. A key left out takes its default (the whole list,
// wa, list order, no key); a value that makes no sense is left out.
//
// The entries come from sheet_words.js, which the program writes; the
// page is read through its <body>'s attributes alone (data-sheet,
// data-title and the fields' languages), and its <main> is made anew.
'use strict';

(() => {
  const kLeastNumber = -(2 ** 31);
  const kMostNumber = 2 ** 31 - 1;
  const kMostCount = 100000;  // more than a site holds
  const kMostFragment = 4096;  // characters of a fragment read
  const kMostLabel = 200;  // characters of a label
  const kMostLabels = 200;  // labels offered to choose from
  const kDirections = ['wa', 'aw', 'mix'];
  const kVersions = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const kCardsPerSheet = 10;
  // The most questions or cards a sheet holds, as many as a part of the
  // sheets without their script: a list of thousands never makes a page
  // of thousands of rows, whatever is chosen.
  const kMostOnSheet = 500;

  const clampNumber = (number) => Math.min(kMostNumber, Math.max(kLeastNumber, number));

  // The choices a fragment (location.hash) holds, every number bounded
  // before anything is made of it: { from, to, label, count, direction,
  // version, key }, null for a key left out.
  function readChoices(hash) {
    const fields = new URLSearchParams(String(hash).slice(1, 1 + kMostFragment));
    const number = (name) => {
      const text = fields.get(name) ?? '';
      return /^-?\d+$/.test(text) ? clampNumber(Number(text)) : null;
    };
    let from = number('from');
    let to = number('to');
    if (from !== null && to !== null && from > to) [from, to] = [to, from];
    const label = fields.get('label');
    const count = fields.get('n') ?? '';
    const version = fields.get('v') ?? '';
    return {
      from, to,
      label: label && label.length <= kMostLabel ? label : null,
      count: /^\d+$/.test(count) && Number(count) > 0 ? Math.min(Number(count), kMostCount) : null,
      direction: kDirections.includes(fields.get('dir')) ? fields.get('dir') : 'wa',
      version: /^[A-Za-z]$/.test(version) ? version.toUpperCase() : '',
      key: fields.get('key') === '1',
    };
  }

  // The fragment of `choices` (without '#'), its defaults left out.
  function writeChoices(choices) {
    const fields = new URLSearchParams();
    if (choices.from !== null) fields.set('from', String(choices.from));
    if (choices.to !== null) fields.set('to', String(choices.to));
    if (choices.label !== null) fields.set('label', choices.label);
    if (choices.count !== null) fields.set('n', String(choices.count));
    if (choices.direction !== 'wa') fields.set('dir', choices.direction);
    if (choices.version) fields.set('v', choices.version);
    if (choices.key) fields.set('key', '1');
    return fields.toString();
  }

  // A version letter's seed: the same letter, the same shuffle.
  const seedOf = (version) => Math.imul(version.charCodeAt(0) || 0, 0x9e3779b1) ^ 0x2545f491;

  // `list` shuffled by `seed` (mulberry32 and Fisher-Yates).
  function shuffle(list, seed) {
    const shuffled = list.slice();
    let state = seed | 0;
    for (let i = shuffled.length - 1; i > 0; i--) {
      state = (state + 0x6d2b79f5) | 0;
      let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
      mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
      const other = Math.floor((((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32) * (i + 1));
      [shuffled[i], shuffled[other]] = [shuffled[other], shuffled[i]];
    }
    return shuffled;
  }

  // The entries within the range and of the label, in list order.
  const chosen = (words, { from, to, label }) => words.filter((word) =>
    (from === null || word.number >= from) && (to === null || word.number <= to) &&
    (label === null || word.label === label));

  // A label no entry has is no choice: the whole list's labels stand.
  function settle(choices, words) {
    const known = choices.label === null || words.some((word) => word.label === choices.label);
    return known ? choices : { ...choices, label: null };
  }

  // The questions of a test: [{ word, direction }], the entries the
  // choices pick, shuffled by the version's seed where there is one, the
  // first `count` of them (kMostOnSheet at most), each asked as the
  // direction says (mixed: word first, then answer first, by turns).
  function pickQuestions(words, choices) {
    const fitting = chosen(words, choices);
    const ordered = choices.version ? shuffle(fitting, seedOf(choices.version)) : fitting;
    return ordered.slice(0, Math.min(choices.count ?? ordered.length, kMostOnSheet)).map((word, i) => ({
      word,
      direction: choices.direction === 'mix' ? ['wa', 'aw'][i % 2] : choices.direction,
    }));
  }

  // The labels to choose from, each once, in list order.
  const labelsOf = (words) => [...new Set(words.map((word) => word.label).filter(Boolean))]
    .slice(0, kMostLabels);

  // The cards of the chosen entries, kMostOnSheet at most.
  const pickCards = (words, choices) => chosen(words, choices).slice(0, kMostOnSheet);

  // How many entries the choices ask for, where a sheet holds fewer.
  function cutFrom(words, choices) {
    const fitting = chosen(words, choices).length;
    const wanted = Math.min(choices.count ?? fitting, fitting);
    return wanted > kMostOnSheet ? wanted : 0;
  }

  const exported = {
    readChoices, writeChoices, seedOf, shuffle, chosen, settle, pickQuestions, pickCards, cutFrom, labelsOf,
  };
  if (typeof module === 'object') {
    module.exports = exported;
    return;
  }

  // --- The page -----------------------------------------------------------

  const { texts, sheetWords, share } = globalThis.tangocho ?? {};
  const body = document.body;
  const kind = body?.dataset.sheet;
  if (!texts || !Array.isArray(sheetWords) || (kind !== 'test' && kind !== 'cards')) return;
  const main = document.querySelector('main');
  if (!main) return;

  // The program writes the fields as the index shows them: character
  // references stand. A <textarea> reads them as text, never as mark-up.
  const decoder = document.createElement('textarea');
  const decode = (text) => {
    if (!text.includes('&')) return text;
    decoder.innerHTML = text;
    return decoder.value;
  };

  const words = sheetWords
    .filter((row) => Array.isArray(row) && row.length === 4 && row.every((field) => typeof field === 'string') &&
                     /^-?\d{1,10}$/.test(row[0]))
    .map(([numberText, word, answer, label]) => ({
      numberText, number: Number(numberText), word: decode(word), answer: decode(answer), label: decode(label),
    }));
  const langs = { word: body.dataset.wordLang ?? '', answer: body.dataset.answerLang ?? '',
                  label: body.dataset.labelLang ?? '' };
  const title = body.dataset.title ?? '';

  const fill = (text, values) =>
    text.replace(/\{(\w+)\}/g, (whole, name) => (Object.hasOwn(values, name) ? String(values[name]) : whole));

  function element(tag, properties, ...children) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  }

  // Text in its field's language.
  const inLang = (tag, text, lang) => element(tag, lang ? { lang } : {}, text);

  // --- The form above the sheet ---

  function labelled(text, control) {
    return element('label', {}, element('span', {}, text), control);
  }

  function select(name, options) {
    return element('select', { name }, ...options.map(([value, text]) => element('option', { value }, text)));
  }

  function makeForm() {
    const controls = {
      from: element('input', { type: 'number', name: 'from', step: 1 }),
      to: element('input', { type: 'number', name: 'to', step: 1 }),
      label: select('label', [['', texts.allLabels], ...labelsOf(words).map((label) => [label, label])]),
    };
    const parts = [
      element('fieldset', {}, element('legend', {}, texts.range),
              labelled(texts.fromNumber, controls.from), labelled(texts.toNumber, controls.to)),
      labelled(texts.labelHeading, controls.label),
    ];
    if (kind === 'test') {
      controls.count = element('input', { type: 'number', name: 'n', min: 1, step: 1 });
      controls.direction = select('dir', [['wa', texts.wordToAnswer], ['aw', texts.answerToWord],
                                          ['mix', texts.mixed]]);
      controls.version = select('v', [['', texts.listOrder],
                                      ...Array.from(kVersions, (letter) => [letter, fill(texts.version,
                                                                                          { version: letter })])]);
      controls.key = element('input', { type: 'checkbox', name: 'key' });
      parts.push(labelled(texts.count, controls.count), labelled(texts.direction, controls.direction),
                 labelled(texts.order, controls.version),
                 element('label', { className: 'check' }, controls.key, element('span', {}, texts.addKey)));
    }
    const form = element('form', { className: 'setup' },
                         element('h2', {}, kind === 'test' ? texts.setTest : texts.setCards), ...parts);
    form.setAttribute('aria-label', kind === 'test' ? texts.setTest : texts.setCards);
    form.onsubmit = (event) => event.preventDefault();
    return { form, controls };
  }

  function showChoices({ controls }, choices) {
    const text = (value) => (value === null ? '' : String(value));
    controls.from.value = text(choices.from);
    controls.to.value = text(choices.to);
    controls.label.value = choices.label ?? '';
    if (kind !== 'test') return;
    controls.count.value = text(choices.count);
    controls.direction.value = choices.direction;
    controls.version.value = choices.version;
    controls.key.checked = choices.key;
  }

  // The choices as the form shows them, read as a fragment would be, so
  // they are bounded the same way.
  function formChoices({ controls }) {
    const fields = new URLSearchParams();
    const add = (name, value) => {
      if (value !== '') fields.set(name, value);
    };
    add('from', controls.from.value.trim());
    add('to', controls.to.value.trim());
    add('label', controls.label.value);
    if (kind === 'test') {
      add('n', controls.count.value.trim());
      add('dir', controls.direction.value);
      add('v', controls.version.value);
      if (controls.key.checked) fields.set('key', '1');
    }
    return readChoices(`#${fields}`);
  }

  // --- The test sheet ---

  // The head every printed page repeats: the title, the sheet's name and
  // version, the lines to fill in (not on the key), the QR code.
  function testHead(choices, count, isKey) {
    const name = element('p', { className: 'quiztitle' }, element('b', {}, title), ' ',
                         isKey ? texts.answerKey : texts.testSheet);
    if (choices.version) name.append(' ', element('span', {}, fill(texts.version, { version: choices.version })));
    const cell = element('td', { colSpan: 3 }, name);
    if (!isKey) {
      const line = (className) => element('span', { className });
      cell.append(element('p', { className: 'fill' },
                          texts.className, ' ', line('short'), ' ', texts.seat, ' ', line('short'), ' ',
                          texts.name, ' ', line('long'), ' ', texts.score, ' ', line('short'), ` / ${count}`));
    }
    const code = share?.qrCode();
    if (code) cell.prepend(code);
    return element('tr', { className: 'quizhead' }, cell);
  }

  function testRow(question, place, isKey) {
    const { word, direction } = question;
    const asked = direction === 'wa' ? [word.word, langs.word] : [word.answer, langs.answer];
    const answered = direction === 'wa' ? [word.answer, langs.answer] : [word.word, langs.word];
    return element('tr', {}, element('td', {}, String(place + 1)), inLang('td', ...asked),
                   isKey ? inLang('td', ...answered) : element('td'));
  }

  function testSheet(questions, choices, isKey) {
    const headings = element('tr', {}, ...[texts.numberHeading, texts.question, texts.answer].map(
      (text) => element('th', { scope: 'col' }, text)));
    // The columns' widths, which the head's first row, one cell across
    // them all, cannot give.
    const columns = element('colgroup', {}, ...['number', 'asked', 'answered'].map(
      (className) => element('col', { className })));
    return element('section', { className: isKey ? 'quiz key' : 'quiz' }, element(
      'table', {}, columns,
      element('thead', {}, testHead(choices, questions.length, isKey), headings),
      element('tbody', {}, ...questions.map((question, place) => testRow(question, place, isKey)))));
  }

  // Where the choices ask for more than a sheet holds: a line that says
  // so, on screen only.
  function cutShort(choices) {
    const total = cutFrom(words, choices);
    return total ? [element('p', { className: 'none' }, fill(texts.cutShort, { shown: kMostOnSheet, total }))] : [];
  }

  function showTest(choices) {
    const questions = pickQuestions(words, choices);
    if (!questions.length) return [element('p', { className: 'none' }, texts.noWords)];
    const sheets = [...cutShort(choices), testSheet(questions, choices, false)];
    if (choices.key) sheets.push(testSheet(questions, choices, true));
    return sheets;
  }

  // --- The cards ---

  const emptyCell = () => element('div', { className: 'cardcell' });

  function cardSheet(heading, cells, isBack, withCode) {
    const head = element('h2', {}, heading);
    const code = withCode ? share?.qrCode() : null;
    if (code) head.append(code);
    return element('section', { className: isBack ? 'cardsheet back' : 'cardsheet' },
                   head, element('div', { className: 'cardgrid' }, ...cells));
  }

  // Ten cards a sheet of fronts, and its sheet of backs with each row the
  // other way round, so each answer prints behind its word.
  function showCards(choices) {
    const picked = pickCards(words, choices);
    if (!picked.length) return [element('p', { className: 'none' }, texts.noWords)];
    const sheets = cutShort({ ...choices, count: null });
    for (let first = 0; first < picked.length; first += kCardsPerSheet) {
      const fronts = [];
      const backs = [];
      for (let left = first; left < Math.min(first + kCardsPerSheet, picked.length); left += 2) {
        const row = picked.slice(left, left + 2);
        for (const word of row) {
          fronts.push(element('div', { className: 'cardcell' }, element('small', {}, word.numberText),
                              inLang('b', word.word, langs.word), inLang('small', word.label, langs.label)));
        }
        if (row.length === 1) fronts.push(emptyCell());
        const rowBacks = row.map((word) => element('div', { className: 'cardcell' },
                                                   element('small', {}, word.numberText),
                                                   inLang('b', word.answer, langs.answer)));
        backs.push(rowBacks[1] ?? emptyCell(), rowBacks[0]);
      }
      const sheet = first / kCardsPerSheet + 1;
      sheets.push(cardSheet(fill(texts.cardFronts, { sheet }), fronts, false, true),
                  cardSheet(fill(texts.cardBacks, { sheet }), backs, true, false));
    }
    return sheets;
  }

  // --- Together ---

  // Keeps the address in step with the choices, without a step in the
  // history for each change.
  function keepInAddress(choices) {
    const hash = writeChoices(choices);
    const address = `${location.pathname}${location.search}${hash ? `#${hash}` : ''}`;
    try {
      history.replaceState(history.state, '', address);
    } catch {
      location.hash = hash;  // where a file: page refuses replaceState
    }
  }

  function show(choices) {
    main.replaceChildren(...(kind === 'test' ? showTest(choices) : showCards(choices)));
  }

  const setup = makeForm();
  const fromAddress = () => settle(readChoices(location.hash), words);
  body.classList.add('set');
  document.querySelector('body > header')?.after(setup.form);
  setup.form.addEventListener('change', () => {
    const choices = settle(formChoices(setup), words);
    keepInAddress(choices);
    show(choices);
  });
  addEventListener('hashchange', () => {
    const choices = fromAddress();
    showChoices(setup, choices);
    show(choices);
  });
  const choices = fromAddress();
  showChoices(setup, choices);
  show(choices);
})();
