// drill_page.js: what the program writes for the drill's scripts, and
// what the index's script and the word page's share.
//
// The contract. The program writes everything the scripts read of a page
// as attributes (src/pages/drill_attributes.h names the same), each the
// plain text of a field as the index shows it: tags left out, blanks
// collapsed, escaped for an attribute. The scripts build their keys from
// these and read nothing else of a page: no text node, no <title>.
//
//   <body data-page="index" data-title="TITLE">           the index
//   <li data-number="NNN" data-word="WORD" data-label="LABEL"
//       data-key="KEY" data-answer="ANSWER">              its rows
//   <body data-page="word" data-title="TITLE" data-number="NNN"
//         data-word="WORD" data-label="LABEL" data-key="KEY"
//         data-answer="ANSWER" data-word-lang="LANG">      a word page
//
// NNN is the number as the page's name has it ("%03d"); data-word-lang is
// there only where the words' language is known. Where the list holds the
// word more than once, KEY names the fields the marks are kept by, "word
// label" or "word label answer"; else there is none. ANSWER, always
// there, is what a typed answer is checked against. A word page and its row carry the same values. The print and test sheets
// carry no data-page, and the scripts leave them be.
//
// The index's <main class="st" style="--state-new: '…'; …"> names the
// rows' states for the style sheet; the scripts do not read it.
//
// The scripts add their controls to the page's own mark-up: on the index,
// the <nav> in the <header> and the <ul>s of rows in <main>; on a word page,
// the <header> and its first link (to the index), the <details> of the
// answer in <main>, and the <nav> of rel="prev" and rel="next" after it.
// A page without them is left as it is.
//
// The scripts run in this order, joined by the program into the one file
// a page loads with `defer` (index.js, word.js): the page's
// texts, drill_fragment.js, drill_fsrs.js, drill_schedule.js,
// drill_storage.js, drill_page.js, and drill_index.js on the index,
// drill_word.js on a word page, each of which loads the rest with their
// texts when asked (drill_progress.js; drill_answers.js, drill_modes.js).
// Each adds its part to one global object, `tangocho`; under Node, for
// the tests, each is a module, which loads the modules it needs.
'use strict';

(() => {
  const kKeyFields = ['word', 'label', 'answer'];

  // What a row or a word page's <body> carries: { numberText, number,
  // word, label, answer, keyFields (its key's), wordLang }, or null where
  // it carries no number.
  function readEntry(element) {
    const { number = '', word = '', label = '', answer = '', key = '', wordLang = '' } =
      element.dataset;
    if (!/^-?\d{1,10}$/.test(number)) return null;
    const depth = key === 'word label' ? 2 : key === 'word label answer' ? 3 : 1;
    return { numberText: number, number: Number(number), word, label, answer,
             keyFields: kKeyFields.slice(0, depth), wordLang };
  }

  // `text` with each {name} given in `values` filled in.
  const fill = (text, values) =>
    text.replace(/\{(\w+)\}/g, (whole, name) => (Object.hasOwn(values, name) ? String(values[name]) : whole));

  function element(tag, properties, ...children) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  }

  // Runs the scripts `names` in order: resolves once all ran, rejects where one failed.
  const loadScripts = (names) => Promise.all(names.map((src) => new Promise((onload, onerror) =>
    document.head.append(element('script', { src, async: false, onload, onerror })))));

  const button = (text, onclick) => element('button', { type: 'button', onclick }, text);

  // A line whose every change screen readers announce.
  function statusLine(className, text = '') {
    const line = element('p', { className }, text);
    line.setAttribute('role', 'status');
    return line;
  }

  // Private windows and some file: pages refuse storage by throwing at its
  // very name; drill_storage.js takes it only through here.
  const openStore = () => localStorage;

  // Where key event `e` was typed: 'field' (every key the field's),
  // 'control' (a link, button or summary: Space and Enter its own) or ''.
  const whereTyped = (e) => (e.target.closest?.('input, textarea, select') ? 'field'
    : e.target.closest?.('a, button, summary') ? 'control' : '');

  // What key event `e`, typed `where`, does by `table` (letters in lower
  // case), or '': keys a field or control keeps, keys with Ctrl, Alt or
  // Meta, in composition or repeated are left alone.
  function keyAction(table, e, where) {
    const key = e.key?.length === 1 ? e.key.toLowerCase() : e.key;
    const action = Object.hasOwn(table, key) ? table[key] : '';
    const leftAlone = where === 'field' || (where && (key === ' ' || key === 'Enter')) ||
      e.ctrlKey || e.altKey || e.metaKey || e.isComposing || e.repeat;
    return leftAlone ? '' : action;
  }

  // A quiet "Keys: ?" after `place` that shows `help`, on a device with a
  // keyboard: one whose pointer hovers.
  function addKeysHint(place, help, texts) {
    if (!matchMedia('(hover: hover) and (pointer: fine)').matches) return;
    const hint = button(texts.keysHint, () => toggleHelp(help));
    hint.className = 'hint';
    hint.setAttribute('aria-expanded', 'false');
    help.hint = hint;
    place.after(hint);
  }

  function toggleHelp(help) {
    help.hidden = !help.hidden;
    help.hint?.setAttribute('aria-expanded', String(!help.hidden));
    if (!help.hidden) help.focus();
  }

  // Says, once on this page, after `place`, that marks are not kept.
  function sayNotSaved(place, texts) {
    if (document.querySelector('.unsaved')) return;
    place.after(statusLine('unsaved', texts.notSaved));
  }

  // 'index' or 'word', the page whose behaviour runs here; '' on any other
  // page, or where a script before this one did not load.
  function pageKind(tangocho) {
    const loaded = ['texts', 'fragment', 'fsrs', 'schedule', 'storage'].every((part) => tangocho[part]);
    return loaded ? document.body?.dataset.page ?? '' : '';
  }

  // offline.js keeps the site offline where browsers allow: https or
  // this machine, not file:.
  const worker = () => location.protocol !== 'file:' && isSecureContext &&
    navigator.serviceWorker;

  const page = {
    readEntry, fill, element, button, statusLine, openStore, whereTyped, keyAction, addKeysHint,
    toggleHelp, sayNotSaved, worker, loadScripts,
  };
  if (typeof module === 'object') {
    module.exports = page;
  } else {
    const tangocho = (globalThis.tangocho ??= {});
    tangocho.page = { ...page, kind: pageKind(tangocho) };
    if (worker()) worker().register('offline.js').catch(() => {});
  }
})();
