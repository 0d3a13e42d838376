// drill_modes.js: a word page's drill from the answer to the word, typed
// or chosen of four. drill_word.js loads it, after drill_answers.js, only
// for a drill that asks (d=aw, mode=type or mode=choose in its fragment),
// and hands it the page's card as tangocho.word.
//
// From the answer (d=aw), the answer stands large where the word stood
// and the word behind the button that showed the answer; the tab's title
// leaves the word out, and Say speaks it only once it shows. Typed, a
// field under the prompt takes the answer and Enter checks it
// (drill_answers.js says what counts as right): right is Knew it; wrong
// shows the typed text beside the expected, what differs marked, and is
// Missed until "I was right" (or O, or 2) makes it Knew it. Chosen, four
// buttons hold the right text and three others of the list (1 to 4 pick
// one) and the choice grades itself. After a check or a choice, Enter or
// N goes on. Where the list's entries (sheet_words.js) do not load, a
// chosen drill is shown and self-graded.
'use strict';

(() => {
  const { texts, fragment, page, answers, word } = (typeof module === 'object'
    ? { page: require('./drill_page.js'), fragment: require('./drill_fragment.js') }
    : globalThis.tangocho) ?? {};

  // The key table of a mode, as page.keyAction reads it.
  const kChooseKeys = { 1: 0, 2: 1, 3: 2, 4: 3 };
  const kDoneKeys = { Enter: 'on' };

  // The seed of an entry's choices: the drill's with the entry's number,
  // so a reload shows the same four in the same places.
  const choiceSeed = (drillId, number) =>
    (fragment.seedOf(drillId) ^ Math.imul(number, 0x9e3779b1)) | 0;

  // The list's entries from sheet_words.js ([number, word, answer, label]
  // each), as answers.pickChoices takes them.
  const entriesOf = (rows) => rows.map(([number, text, answer, label]) =>
    ({ number: Number(number), word: text, label, answer }));

  // Swaps the word and the answer on the page: the answer is the prompt.
  function turnRound(card, heading) {
    const shown = card.answer.querySelector('.ans');
    if (!shown) return;
    const wordNodes = [...heading.childNodes];
    const [wordLang, answerLang] = [heading.lang, shown.lang];
    heading.replaceChildren(...shown.childNodes);
    shown.replaceChildren(...wordNodes);
    Object.assign(heading, { lang: answerLang });
    Object.assign(shown, { lang: wordLang });
    card.answer.querySelector('summary').textContent = texts.wordHeading;
    document.title = `${card.entry.numberText} \u2014 ${document.body.dataset.title ?? ''}`;
    // Read when Say is asked: the toggle event comes a moment later.
    Object.defineProperty(card, 'wordHidden', { get: () => !card.answer.open });
    card.answer.addEventListener('toggle', () => card.showSay?.());
    card.showSay?.();
  }

  // The language of what the learner gives: the field behind the button.
  const hiddenLang = (card) => card.answer.querySelector('.ans')?.lang ?? '';

  // The text of `parts` ({ text, differs }), what differs in <mark>.
  const marked = (parts) => parts.map(({ text, differs }) =>
    (differs ? page.element('mark', {}, text) : text));

  // After a check or a choice: the expected shown, the result said, the
  // keys to go on; `right` graded at once.
  function graded(card, right, ...more) {
    card.graded = true;
    card.answer.open = true;
    word.recordMark(card, right);
    card.result.replaceChildren(
      page.element('strong', {}, right ? texts.right : texts.notRight), ...more);
    card.result.focus();
  }

  // Typed: the field under the prompt, and what Enter checks it against.
  function addTyping(card, heading) {
    const expected = card.drill.direction === 'aw' ? card.entry.word : card.entry.answer;
    const field = page.element('input', {
      id: 'typed', type: 'text', autocomplete: 'off', spellcheck: false, enterKeyHint: 'done',
      lang: hiddenLang(card),
    });
    field.setAttribute('autocapitalize', 'off');
    const check = () => {
      if (card.graded) return;
      field.readOnly = true;
      const found = answers.checkTyped(field.value, expected);
      if (found.right) {
        graded(card, true);
        return;
      }
      graded(card, false,
             page.element('span', {}, texts.typed, ' ', ...marked(found.typedParts)),
             page.element('span', {}, texts.expected, ' ', ...marked(found.expectedParts)),
             page.button(texts.iWasRight, () => word.markWord(card, true)));
    };
    field.addEventListener('compositionstart', () => { card.composing = true; });
    field.addEventListener('compositionend', () => { card.composing = false; });
    field.addEventListener('keydown', (e) => {
      // Enter during a composition is the input method's; some browsers
      // say so only by the key code 229.
      if (e.isComposing || card.composing || e.keyCode === 229) return;
      if (e.key === 'Enter') check();
      else if (e.key === 'Escape') field.blur();
      else return;
      e.preventDefault();
      e.stopPropagation();
    });
    heading.after(page.element('p', { className: 'typing' },
                               page.element('label', { htmlFor: 'typed' }, texts.typeAnswer),
                               field, page.button(texts.check, check)));
    field.focus();
  }

  // A chosen drill with nothing to choose from is shown and self-graded.
  function showInstead(card) {
    card.marks.hidden = false;
    card.chooseKeys = false;
    card.help.textContent = texts.keys;
  }

  // Chosen: four buttons, once the list's entries are there.
  function addChoices(card, heading) {
    const rows = globalThis.tangocho.sheetWords;
    const entries = Array.isArray(rows) ? entriesOf(rows) : [];
    // A number the list holds twice has the later entry's page.
    const right = entries.findLast((entry) => entry.number === card.entry.number);
    const found = right &&
      answers.pickChoices(entries, right, card.drill.direction, choiceSeed(card.drill.id, right.number));
    if (!found || found.choices.length < 2) {
      showInstead(card);
      return;
    }
    const lang = hiddenLang(card);
    const buttons = found.choices.map((text, i) =>
      Object.assign(page.button(`${i + 1}  ${text}`, () => pick(i)), { lang }));
    const pick = (i) => {
      if (card.graded) return;
      buttons.forEach((button, at) => {
        button.disabled = true;
        if (at === found.rightIndex) button.classList.add('right');
        else if (at === i) button.classList.add('wrong');
      });
      graded(card, i === found.rightIndex);
    };
    card.pick = pick;
    card.choiceCount = buttons.length;
    heading.after(page.element('p', { className: 'choices' }, ...buttons));
  }

  // Loads the list's entries, then the choices; without them, Show.
  function loadChoices(card, heading) {
    card.chooseKeys = true;
    page.loadScripts(['sheet_words.js']).then(() => addChoices(card, heading), () => showInstead(card));
  }

  // A mode's keys, before the word page's own: 1 to 4 pick a choice,
  // Enter after a check or a choice goes on. True where it took `e`.
  function modeKey(card, e) {
    const where = page.whereTyped(e);
    if (card.graded) {
      // A choice made stays made: 1 and 2 do not grade it again.
      const choiceKey = card.chooseKeys && page.keyAction(kChooseKeys, e, where) !== '';
      if (!choiceKey && !page.keyAction(kDoneKeys, e, where)) return false;
      if (!choiceKey) word.goOn(card);
    } else {
      const choice = card.chooseKeys ? page.keyAction(kChooseKeys, e, where) : '';
      if (choice === '') return false;
      if (choice < (card.choiceCount ?? 0)) card.pick(choice);
    }
    e.preventDefault();
    return true;
  }

  function startModes(card) {
    const heading = document.querySelector('main h1');
    if (!heading || !answers) return;
    const { direction, mode } = card.drill;
    if (direction === 'aw') turnRound(card, heading);
    if (mode === 'show') return;
    // A check or a choice grades the word: the marks give way to the
    // result, which says how it went.
    card.marks.hidden = true;
    card.result = page.element('p', { className: 'result', tabIndex: -1 });
    card.result.setAttribute('role', 'status');
    card.answer.before(card.result);
    card.modeKey = (e) => modeKey(card, e);
    card.help.textContent = mode === 'type' ? texts.typeKeys : texts.chooseKeys;
    if (mode === 'type') addTyping(card, heading);
    else loadChoices(card, heading);
  }

  if (typeof module === 'object') module.exports = { choiceSeed, entriesOf };
  else if (word?.card.drill) startModes(word.card);
})();
