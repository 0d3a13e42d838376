// drill.js: the modern pages' drill. Every page loads it with `defer`;
// all they do without it still works when it is off.
//
// A drill rides in the URL's fragment, which reload, Back and a copied
// link keep: #o=1-20,31&s=k3f9a&r=1&m=o4xo2 is entries 1-20 and 31,
// shuffled (r=1) by its id, and the marks so far (o knew it, x missed).
'use strict';

// The page of entry n, named as the program names it: "%03d".
const pageName = (n) =>
  `word-${n < 0 ? '-' + String(-n).padStart(2, '0') : String(n).padStart(3, '0')}.html`;

// Runs go as a-b, so a drill in order stays short at any size.
const encodeList = (list) => list
  .map((n, i) => (list[i - 1] === n - 1 && list[i + 1] === n + 1 ? '' : n))
  .join(',').replace(/,,+/g, '-');

// Null too for more than a site holds, lest a typo stall the page.
function decodeList(text) {
  const list = [];
  for (const token of text.split(',')) {
    const m = /^(-?\d+)(?:-(-?\d+))?$/.exec(token);
    if (!m) return null;
    const a = Number(m[1]), b = Number(m[2] ?? a);
    if (b < a || list.length + b - a >= 1e5) return null;
    for (let n = a; n <= b; n++) list.push(n);
  }
  return list;
}

// Seeded (mulberry32), so every page of a drill finds the same order.
function shuffle(list, seed) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i--) {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    const j = Math.floor((((t ^ (t >>> 14)) >>> 0) / 2 ** 32) * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

const seedOf = (id) => parseInt(id, 36) | 0;
const newId = () => Math.floor(Math.random() * 36 ** 6).toString(36);

const encodeMarks = (marks) => Array.from(marks, (m) => m || '_').join('')
  .replace(/_+$/, '').replace(/(.)\1+/g, (run, c) => c + run.length);
const decodeMarks = (text, n) => Array.from(
  text.replace(/([ox_])(\d+)/g, (_, c, k) => c.repeat(Math.min(k, n))).slice(0, n).padEnd(n),
  (c) => (c === 'o' || c === 'x' ? c : ''));

function readDrill(hash) {
  const q = new URLSearchParams(hash.slice(1)), o = q.get('o') || '', id = q.get('s') || '';
  const list = decodeList(o), shuffled = q.get('r') === '1';
  if (!list || !/^[0-9a-z]{0,8}$/.test(id)) return null;
  const order = shuffled ? shuffle(list, seedOf(id)) : list;
  return { o, id, shuffled, order, marks: decodeMarks(q.get('m') || '', order.length), end: q.has('end') };
}

const writeDrill = (d, m = encodeMarks(d.marks)) =>
  `o=${d.o}&s=${d.id}${d.shuffled ? '&r=1' : ''}${m ? '&m=' + m : ''}`;

// The local date as a day count: 23:30 and 00:30 are a day apart.
const dayOf = (date) =>
  Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 864e5);

// Box b, day t, drill d of the last mark; p, the one before, which a
// second mark in one drill (after Back) replaces.
function mark(rec, knew, day, drill) {
  const was = rec && drill && rec.d === drill ? rec.p : rec && { b: rec.b, t: rec.t };
  return { b: knew ? Math.min(was ? was.b + 1 : 2, 5) : 1, t: day, d: drill, p: was || 0 };
}

// Leitner boxes 1 to 5 wait 1, 2, 4, 8 and 16 days.
const dueDay = (rec) => rec.t + 2 ** (Math.min(Math.max(rec.b, 1), 5) - 1);
const stateOf = (rec, today) =>
  !rec ? 'new' : dueDay(rec) <= today ? 'due' : rec.b === 1 ? 'missed' : 'knew';
const dueOrder = (entries, today) => entries.filter((e) => e.rec && dueDay(e.rec) <= today)
  .sort((a, b) => dueDay(a.rec) - dueDay(b.rec)).map((e) => e.n);

// Full-width letters match plain ones; kana stay apart.
const fold = (text) => text.normalize('NFKC').toLowerCase();
const matches = (query, fields) => fields.some((f) => fold(f).includes(fold(query).trim()));

// All file: pages share one storage; the folder keeps sites apart.
const folderOf = (href) => href.replace(/[?#].*$/s, '').replace(/[^/]*$/, '');
const storageKey = (folder, title) => `tangocho ${folder} ${title}`;
// TITLE of "NNN word — TITLE", where the word and title may hold dashes.
const siteTitle = (docTitle, head) => docTitle.slice(docTitle.indexOf(' \u2014 ', head.length) + 3);

// A voice of lang's language (Android writes en_GB), one on the device
// before one that sends the word to a server.
const pickVoice = (voices, lang) => voices
  .filter((v) => lang && v.lang.toLowerCase().split(/[-_]/)[0] === lang.toLowerCase().split('-')[0])
  .sort((a, b) => b.localService - a.localService)[0] || null;

const kKeys = {
  __proto__: null, ' ': 'answer', Enter: 'answer', ArrowRight: 'next', n: 'next',
  ArrowLeft: 'prev', p: 'prev', x: 'missed', 1: 'missed', o: 'knew', 2: 'knew',
  s: 'say', i: 'index', Escape: 'escape', '?': 'keys',
};
// `where` is 'field' in a text field, 'control' on a link, button or
// summary, whose own Space and Enter stand.
function keyAction(e, where) {
  const act = kKeys[e.key?.length === 1 ? e.key.toLowerCase() : e.key] || '';
  return where === 'field' || (where && act === 'answer') || e.ctrlKey || e.altKey || e.metaKey ||
    e.isComposing || e.repeat ? '' : act;
}

// The pages.
const $ = (sel, root = document) => root.querySelector(sel);
function el(tag, props, ...kids) {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...kids);
  return e;
}
const button = (text, onclick) => el('button', { onclick }, text);

// Private windows and some file: pages refuse storage or throw at its
// name: marks then last as long as the drill.
function load(site) {
  try { return JSON.parse(localStorage.getItem(site)) || {}; } catch { return {}; }
}
function save(site, recs) {
  try { localStorage.setItem(site, JSON.stringify(recs)); } catch { /* the drill keeps them */ }
}

function indexPage() {
  const site = storageKey(folderOf(location.href), document.title);
  const list = $('main ul'), header = $('header');
  const rows = Array.from(list.querySelectorAll('a'), (a) => {
    const number = a.firstChild.nodeValue.trim(), word = $('b', a).textContent;
    return { a, n: parseInt(number, 10), key: `${number} ${word}`,
      fields: [number, word, $('small', a).textContent], state: a.appendChild(el('span')) };
  });
  const all = rows.map((r) => r.n);
  let missed = [], due = [];
  list.className = 'st';

  function start(numbers, shuffled) {
    const d = { o: encodeList(numbers), id: newId(), shuffled, marks: [] };
    const first = shuffled ? shuffle(numbers, seedOf(d.id))[0] : numbers[0];
    location.href = `${pageName(first)}#${writeDrill(d)}`;
  }
  const review = button('', () => start(missed, true));
  const dueToday = button('', () => start(due, false));
  $('nav', header).append(button('Start in order', () => start(all, false)),
                          button('Shuffle', () => start(all, true)), review, dueToday);
  const status = header.appendChild(el('p', { className: 'done', role: 'status' }));

  const filter = el('input', { type: 'search', id: 'filter' });
  filter.oninput = () => {
    for (const r of rows) r.a.parentNode.hidden = !matches(filter.value, r.fields);
  };
  list.before(el('p', { className: 'find' }, el('label', { htmlFor: 'filter' }, 'Filter'), filter));
  list.after(el('p', {}, button('Reset progress', () => {
    if (!confirm('Forget every mark made on this site?')) return;
    save(site, {});
    location.hash = '';  // lest the last drill bring its marks back
    render();
  })));

  function render() {
    const today = dayOf(new Date()), recs = load(site), d = readDrill(location.hash);
    // The drill's marks that storage did not keep still count today.
    for (const r of rows) {
      const m = d?.marks[d.order.indexOf(r.n)];
      r.rec = m && recs[r.key]?.d !== d.id ? mark(recs[r.key], m === 'o', today, d.id) : recs[r.key];
      const s = stateOf(r.rec, today);
      r.state.textContent = s === 'knew' ? 'knew it' : s;
      r.state.className = s;
    }
    missed = rows.filter((r) => r.rec?.b === 1).map((r) => r.n);
    due = dueOrder(rows, today);
    review.textContent = `Review missed (${missed.length})`;
    dueToday.textContent = `Due today (${due.length})`;
    review.disabled = !missed.length;
    dueToday.disabled = !due.length;
    const count = (c) => d.marks.filter((m) => m === c).length;
    status.textContent = d?.end ? `Drill done: ${count('o')} knew it, ${count('x')} missed, of ${d.order.length}.` : '';
  }
  render();
  // Back may show the page as it was left.
  addEventListener('pageshow', (e) => { if (e.persisted) render(); });
}

function wordPage() {
  const main = $('main'), details = $('details', main), h1 = $('h1', main);
  // The word as the index has it: <br> and line ends a blank.
  const number = $('p', main).firstChild.nodeValue.trim(), word = h1.innerText.replace(/\s+/g, ' ').trim();
  const key = `${number} ${word}`;
  const site = storageKey(folderOf(location.href), siteTitle(document.title, key));
  const found = readDrill(location.hash), pos = found ? found.order.indexOf(parseInt(number, 10)) : -1;
  const drill = pos < 0 ? null : found;
  const header = $('header'), home = $('a', header), nav = $('body > nav');
  let next = $('[rel=next]', nav), prev = $('[rel=prev]', nav);

  // In a drill, Prev, Next and Index follow its order and carry it along.
  function relink() {
    const hash = `#${writeDrill(drill)}`, order = drill.order;
    next.href = pos + 1 < order.length ? pageName(order[pos + 1]) + hash : `index.html${hash}&end=1`;
    if (prev) prev.href = pageName(order[pos - 1]) + hash;
    home.href = `index.html${hash}`;
  }
  if (drill) {
    next ??= nav.appendChild(el('a', { rel: 'next' }, 'Next'));
    if (prev && !pos) prev.remove();
    prev = pos ? prev || nav.insertBefore(el('a', { rel: 'prev' }, 'Prev'), next) : null;
    relink();
    header.append(el('span', {}, `${pos + 1} / ${drill.order.length}`));
  }

  function markIt(knew) {
    if (!details.open) {
      details.open = true;
      return;
    }
    const recs = load(site);
    recs[key] = mark(recs[key], knew, dayOf(new Date()), drill?.id);
    save(site, recs);
    if (drill) {
      drill.marks[pos] = knew ? 'o' : 'x';
      relink();
    }
    location.href = next ? next.href : 'index.html';
  }
  // The style sheet shows them only while the answer is open.
  const marks = el('p', { className: 'marks' },
                   button('Missed', () => markIt(false)), button('Knew it', () => markIt(true)));
  details.after(marks);
  const help = el('p', { className: 'keys', hidden: true, tabIndex: -1 },
    'Keys: Space or Enter, answer; \u2192 or N, next; \u2190 or P, previous; X or 1, missed; ' +
    'O or 2, knew it; S, say; I or Esc, index.');
  marks.after(help);

  // Some browsers load their voices late.
  const synth = window.speechSynthesis, lang = h1.lang;
  let voice = null;
  function say() {
    if (!voice) return;
    synth.cancel();
    synth.speak(Object.assign(new SpeechSynthesisUtterance(word), { lang, voice }));
  }
  if (synth && lang) {
    const sayButton = button('Say', say);
    home.after(sayButton);
    const findVoice = () => { sayButton.hidden = !(voice = pickVoice(synth.getVoices(), lang)); };
    findVoice();
    synth.addEventListener?.('voiceschanged', findVoice);
  }

  addEventListener('keydown', (e) => {
    const act = keyAction(e, e.target.closest('input, textarea, select') ? 'field'
                          : e.target.closest('a, button, summary') ? 'control' : '');
    const link = act === 'next' ? next : act === 'prev' ? prev : home;
    if (!act) return;
    e.preventDefault();
    if (act === 'answer') details.open = !details.open;
    else if (act === 'missed' || act === 'knew') markIt(act === 'knew');
    else if (act === 'say') say();
    else if (act === 'keys' || (act === 'escape' && !help.hidden)) {
      help.hidden = !help.hidden;
      help.focus();
    } else if (link) location.href = link.href;
  });
}

if (typeof module === 'object') {
  module.exports = {
    pageName, encodeList, decodeList, shuffle, seedOf, newId, encodeMarks, decodeMarks,
    readDrill, writeDrill, dayOf, mark, stateOf, dueOrder, matches, folderOf, storageKey,
    siteTitle, pickVoice, keyAction,
  };
} else if (document.body.className === 'idx') {
  indexPage();
} else if (document.body.className === 'card') {
  wordPage();
}
