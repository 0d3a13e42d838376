// drill_word.js: a word page's part of the drill. With the answer open,
// Missed and Knew it mark the word and go on; Say speaks the word where
// the device has a voice of its language; keys do all of it. In a drill
// the page shows its place ("10 / 20") and Stop, which ends the drill on
// the index; Prev, Next and Index follow the drill's order and carry it
// on; and the site keeps the drill, for the index to continue. A drill
// from the answer to the word, or typed or chosen, loads drill_modes.js
// (with its texts and drill_answers.js), which takes the page over from
// here.
'use strict';

(() => {
  const { texts, fragment, schedule, storage, page } = (typeof module === 'object'
    ? { fragment: require('./drill_fragment.js'), page: require('./drill_page.js') }
    : globalThis.tangocho) ?? {};

  const kKeys = {
    ' ': 'answer', Enter: 'answer', ArrowRight: 'next', n: 'next',
    ArrowLeft: 'prev', p: 'prev', x: 'missed', 1: 'missed', o: 'knew', 2: 'knew',
    s: 'say', i: 'index', Escape: 'escape', '?': 'keys',
  };

  // What key event `e` does on a word page, or '' for nothing; `where`
  // as page.whereTyped says.
  const keyAction = (e, where) => page.keyAction(kKeys, e, where);

  // A voice of `lang`'s language (Android writes en_GB), one on the device
  // before one that sends the word to a server.
  const languageOf = (tag) => tag.toLowerCase().split(/[-_]/)[0];
  const pickVoice = (voices, lang) => voices
    .filter((voice) => lang && languageOf(voice.lang) === languageOf(lang))
    .sort((first, second) => second.localService - first.localService)[0] || null;

  // The parts of the page the script works with, or null where one is
  // missing (a field's mark-up may swallow the rest of the page).
  function findParts() {
    const header = document.querySelector('header');
    const parts = {
      header,
      home: header?.querySelector('a'),
      answer: document.querySelector('main details'),
      nav: document.querySelector('body > nav'),
      entry: page.readEntry(document.body),
    };
    return Object.values(parts).every(Boolean) ? parts : null;
  }

  // The word page's state: what it shows, its keys, its drill and its links.
  function makeCard(parts) {
    const { entry } = parts;
    const found = fragment.readDrill(location.hash);
    const place = found ? found.order.indexOf(entry.number) : -1;
    return {
      ...parts,
      site: storage.siteKey(location.href),
      drill: place < 0 ? null : found,
      place,
      // Told on this page or before, the learner is not told again.
      unsaved: fragment.readUnsaved(location.hash) ? 'told' : '',
      prev: parts.nav.querySelector('[rel=prev]'),
      next: parts.nav.querySelector('[rel=next]'),
    };
  }

  // A drill goes on from the list's last page and not back from its
  // first: Next and Prev are added or taken away to fit its order.
  function fitLinksToDrill(card) {
    const { drill, place, nav } = card;
    card.next ??= nav.appendChild(page.element('a', { rel: 'next' }, texts.next));
    if (card.prev && place === 0) {
      card.prev.remove();
      card.prev = null;
    }
    if (!card.prev && place > 0) {
      card.prev = nav.insertBefore(page.element('a', { rel: 'prev' }, texts.prev), card.next);
    }
    card.stop = page.element('a', {}, texts.stop);
    card.header.append(page.element('span', {},
      page.fill(texts.place, { place: place + 1, total: drill.order.length })), card.stop);
  }

  // Keeps the drill and this page of it, so the index offers to continue
  // where the learner left; nothing is told where storage refuses.
  function keepDrill(card) {
    const site = storage.readSite(page.openStore, card.site);
    site.resume = { n: card.entry.number, h: fragment.writeDrill(card.drill) };
    storage.writeSite(page.openStore, site);
  }

  // What a link carries on (without '#'): the drill, if any, and what is
  // known of storage, if anything; '' for neither.
  const writeFragment = (drill, unsaved) =>
    [drill ? fragment.writeDrill(drill) : '', unsaved ? `unsaved=${unsaved}` : ''].filter(Boolean).join('&');

  // Prev, Next and Index follow the drill's order, if any, and carry on
  // the drill and what is known of storage.
  function relink(card) {
    const carried = writeFragment(card.drill, card.unsaved);
    const withFragment = (name, more = '') => {
      const text = [carried, more].filter(Boolean).join('&');
      return text ? `${name}#${text}` : name;
    };
    const { drill, place } = card;
    if (drill) {
      const { order } = drill;
      card.next.href = place + 1 < order.length
        ? withFragment(fragment.pageName(order[place + 1])) : withFragment('index.html', 'end=1');
      if (card.prev) card.prev.href = withFragment(fragment.pageName(order[place - 1]));
      card.stop.href = withFragment('index.html', `stop=${place + 1}`);
    } else {
      for (const link of [card.prev, card.next]) {
        if (link) link.href = withFragment(link.getAttribute('href').replace(/#.*$/s, ''));
      }
    }
    card.home.href = withFragment('index.html');
  }

  // Marks the word in the drill's direction. Where storage refuses, the
  // drill keeps the mark and the next page says so, once.
  function recordMark(card, knew) {
    const direction = card.drill?.direction;
    const site = storage.readSite(page.openStore, card.site);
    const earlier = storage.readEarlierSites(page.openStore, card.site);
    const record = storage.takeRecord(site, earlier, card.entry, direction);
    storage.putRecord(site, card.entry,
                      schedule.mark(record, knew, schedule.dayOf(new Date()), card.drill?.id), direction);
    if (!storage.writeSite(page.openStore, site) && !card.unsaved) card.unsaved = 'tell';
    storage.writeEarlierSites(page.openStore, earlier);
    if (card.drill) card.drill.marks[card.place] = knew ? 'o' : 'x';
    relink(card);
  }

  // Asks offline.js, where it runs, to keep the pages of `names`.
  const keepPages = (names) => page.worker() && page.worker().ready
    .then((registration) => registration.active?.postMessage({ keep: names }));

  const goOn = (card) => {
    location.href = (card.next ?? card.home).href;
  };

  // Marks the word and goes on; before the answer is open, only opens it.
  function markWord(card, knew) {
    if (!card.answer.open) {
      card.answer.open = true;
      return;
    }
    recordMark(card, knew);
    goOn(card);
  }

  // The marks, shown by the style sheet only while the answer is open, and
  // the list of keys, hidden until asked for.
  function addMarksAndKeys(card) {
    const marks = page.element('p', { className: 'marks' },
                               page.button(texts.missed, () => markWord(card, false)),
                               page.button(texts.knewIt, () => markWord(card, true)));
    card.answer.after(marks);
    card.marks = marks;
    card.help = page.element('p', { className: 'keys', hidden: true, tabIndex: -1 }, texts.keys);
    marks.after(card.help);
    page.addKeysHint(card.help, card.help, texts);
  }

  // Say, shown once a voice of the word's language is found: some browsers
  // load their voices late. Returns what speaks the word.
  function addSay(card) {
    const synth = window.speechSynthesis;
    const lang = card.entry.wordLang;
    if (!synth || !lang) return () => {};
    let voice = null;
    const say = () => {
      if (!voice || card.wordHidden) return;
      synth.cancel();
      synth.speak(Object.assign(new SpeechSynthesisUtterance(card.entry.word), { lang, voice }));
    };
    const sayButton = page.button(texts.say, say);
    card.home.after(sayButton);
    const findVoice = () => {
      voice = pickVoice(synth.getVoices(), lang);
      sayButton.hidden = !voice || card.wordHidden;
    };
    card.showSay = findVoice;
    findVoice();
    synth.addEventListener?.('voiceschanged', findVoice);
    return say;
  }

  function onKey(card, say, e) {
    // A mode's own keys first (drill_modes.js).
    if (card.modeKey?.(e)) return;
    const action = keyAction(e, page.whereTyped(e));
    if (!action) return;
    e.preventDefault();
    if (action === 'answer') {
      card.answer.open = !card.answer.open;
    } else if (action === 'missed' || action === 'knew') {
      markWord(card, action === 'knew');
    } else if (action === 'say') {
      say();
    } else if (action === 'keys' || (action === 'escape' && !card.help.hidden)) {
      page.toggleHelp(card.help);
    } else {
      const link = action === 'next' ? card.next : action === 'prev' ? card.prev : card.home;
      if (link) location.href = link.href;
    }
  }

  function startWordPage() {
    const parts = findParts();
    if (!parts) return;
    const card = makeCard(parts);
    if (fragment.readUnsaved(location.hash) === 'tell') page.sayNotSaved(card.header, texts);
    if (card.drill) {
      fitLinksToDrill(card);
      keepDrill(card);
      // Offline, the drill's next 200 pages.
      keepPages(card.drill.order.slice(card.place + 1, card.place + 201).map(fragment.pageName));
    }
    if (card.drill || card.unsaved) relink(card);
    addMarksAndKeys(card);
    const say = addSay(card);
    addEventListener('keydown', (e) => onKey(card, say, e));
    const { direction, mode } = card.drill ?? {};
    if (direction === 'aw' || (mode && mode !== 'show')) loadModes(card);
  }

  // drill_modes.js, which finds the card here, with its texts and
  // drill_answers.js.
  function loadModes(card) {
    globalThis.tangocho.word = { card, recordMark, markWord, goOn };
    // Where they do not load, the page drills as it would without them.
    page.loadScripts(['mode_texts.js', 'drill_answers.js', 'drill_modes.js']).catch(() => {});
  }

  if (typeof module === 'object') module.exports = { keyAction, pickVoice, writeFragment };
  else if (page?.kind === 'word') startWordPage();
})();
