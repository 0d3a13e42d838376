// drill.js's own functions, as the pages use them, under Node's test
// runner: the drill's fragment, its shuffle, the Leitner schedule on a
// clock of the test's own, the index's filter, the storage key, the voice
// and the keys. The browser test (tests/browser/drill.test.js) drives the
// same script through the pages.
'use strict';

// A zone where local midnight is not UTC's, so a day counted in UTC shows.
process.env.TZ = 'Asia/Tokyo';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const drill = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'drill.js'));

const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);

describe('page names', () => {
  it('names a page as the program does, "%03d"', () => {
    for (const [n, name] of [
      [1, 'word-001.html'], [42, 'word-042.html'], [0, 'word-000.html'],
      [1234, 'word-1234.html'], [-5, 'word--05.html'], [-123, 'word--123.html'],
    ]) {
      assert.equal(drill.pageName(n), name, `entry ${n}`);
    }
  });
});

describe('the list of a drill in the fragment', () => {
  it('writes runs as a-b and reads back the same numbers', () => {
    for (const [list, text] of [
      [range(1, 30), '1-30'],
      [range(1, 2000), '1-2000'],
      [[1, 2], '1,2'],
      [[1, 2, 3, 5, 7, 8, 9, 12], '1-3,5,7-9,12'],
      [[-3, -2, -1, 0, 1], '-3-1'],
      [[-9, -8, -7, 4], '-9--7,4'],
      [[5, 4, 3], '5,4,3'],
      [[31, 1, 2, 3, 20], '31,1-3,20'],
      [[7], '7'],
    ]) {
      assert.equal(drill.encodeList(list), text);
      assert.deepEqual(drill.decodeList(text), list, text);
    }
  });

  it('reads back any order, runs or not', () => {
    const shuffled = drill.shuffle(range(-20, 1500), 12345);
    assert.deepEqual(drill.decodeList(drill.encodeList(shuffled)), shuffled);
  });

  it('refuses what it does not write, and lists no site has', () => {
    for (const text of ['', 'a', '1-', '1,,2', '1;2', '3-1', '1-100001', '0-99999,1-5', '1.5']) {
      assert.equal(drill.decodeList(text), null, JSON.stringify(text));
    }
  });
});

describe('shuffle', () => {
  it('gives every number once, the same order for a seed, another for another', () => {
    const list = range(1, 2000);
    const a = drill.shuffle(list, 7), b = drill.shuffle(list, 7), c = drill.shuffle(list, 8);
    assert.deepEqual(list, range(1, 2000), 'the list given stays as it was');
    assert.deepEqual([...a].sort((x, y) => x - y), list);
    assert.deepEqual(a, b);
    assert.notDeepEqual(a, c);
    assert.notDeepEqual(a, list);
  });

  it('makes each order of three about equally often', () => {
    // A shuffle that never leaves an item in place, or favours one end,
    // shows up here as orders missing or twice as common.
    const counts = new Map();
    for (let seed = 0; seed < 6000; seed++) {
      const order = drill.shuffle(['a', 'b', 'c'], seed * 7919).join('');
      counts.set(order, (counts.get(order) ?? 0) + 1);
    }
    assert.equal(counts.size, 6);
    for (const [order, count] of counts) {
      assert.ok(count > 850 && count < 1150, `${order}: ${count} of 6000`);
    }
  });

  it('takes its seed from a drill id, which is short', () => {
    const ids = new Set(Array.from({ length: 200 }, drill.newId));
    assert.ok(ids.size > 190);
    for (const id of ids) assert.match(id, /^[0-9a-z]{1,6}$/);
    assert.notEqual(drill.seedOf('k3f9a'), drill.seedOf('k3f9b'));
  });
});

describe('a drill in the fragment', () => {
  it('keeps a shuffled 2,000-entry drill and its marks in a few bytes', () => {
    const marks = Array(2000).fill('');
    marks.fill('o', 0, 12);
    marks[3] = 'x';
    const d = { o: '1-2000', id: 'k3f9a', shuffled: true, marks };
    const hash = `#${drill.writeDrill(d)}`;
    assert.equal(hash, '#o=1-2000&s=k3f9a&r=1&m=o3xo8');
    const read = drill.readDrill(hash);
    assert.deepEqual(read.order, drill.shuffle(range(1, 2000), drill.seedOf('k3f9a')));
    assert.deepEqual(read.marks, marks);
    assert.equal(read.end, false);
    assert.equal(drill.writeDrill(read), hash.slice(1));
  });

  it('reads the marks place by place, unmarked places and all', () => {
    for (const [marks, text] of [
      [['o', 'o', 'x', '', '', 'o', '', ''], 'o2x_2o'],
      [['', '', 'x'], '_2x'],
      [['o'], 'o'],
      [['', ''], ''],
    ]) {
      const written = drill.writeDrill({ o: '1-9', id: 'a', shuffled: false, marks });
      assert.equal(written, `o=1-9&s=a${text ? '&m=' + text : ''}`);
      assert.deepEqual(drill.readDrill(`#${written}`).marks,
                       [...marks, ...Array(9 - marks.length).fill('')]);
    }
  });

  it('keeps order, end and marks within the drill, whatever the link holds', () => {
    const d = drill.readDrill('#o=5,1-3&s=ab&m=x99999q2o&end=1');
    assert.deepEqual(d.order, [5, 1, 2, 3]);
    assert.deepEqual(d.marks, ['x', 'x', 'x', 'x']);
    assert.equal(d.end, true);
    // A link written by hand, with no id, is a drill in the order given.
    assert.deepEqual(drill.readDrill('#o=3,1').order, [3, 1]);
  });

  it('is no drill where the fragment holds none', () => {
    for (const hash of ['', '#', '#top', '#o=', '#o=1-x', '#o=1-3&s=A!', '#o=1-3&s=123456789']) {
      assert.equal(drill.readDrill(hash), null, hash);
    }
  });
});

describe('Leitner boxes across days', () => {
  // The learner's clock: noon (or the hour given) of a local date.
  const at = (day, hour = 12) => new Date(2025, 2, 10 + day, hour, 30);
  const today = (day, hour) => drill.dayOf(at(day, hour));

  it('counts local calendar days, not UTC ones', () => {
    // 08:30 in Tokyo is still the day before in UTC.
    assert.equal(today(0, 8), today(0, 20));
    assert.equal(today(0, 23) + 1, today(1, 0));
    assert.equal(today(31) - today(0), 31);
    // A day of 23 hours, where clocks go forward, is one day all the same.
    process.env.TZ = 'America/New_York';
    try {
      assert.equal(drill.dayOf(new Date(2025, 2, 10, 0, 30)) -
                   drill.dayOf(new Date(2025, 2, 8, 23, 30)), 2);
    } finally {
      process.env.TZ = 'Asia/Tokyo';
    }
  });

  it('moves a word between boxes by its marks', () => {
    const day = today(0);
    const box = (rec) => rec.b;
    assert.equal(box(drill.mark(undefined, true, day, 'a')), 2, 'new, knew it');
    assert.equal(box(drill.mark(undefined, false, day, 'a')), 1, 'new, missed');
    for (const [from, knew, to] of [
      [1, true, 2], [2, true, 3], [3, true, 4], [4, true, 5], [5, true, 5],
      [1, false, 1], [3, false, 1], [5, false, 1],
    ]) {
      assert.equal(box(drill.mark({ b: from, t: day - 3, d: 'old', p: 0 }, knew, day, 'a')), to,
                   `box ${from}, ${knew ? 'knew it' : 'missed'}`);
    }
  });

  it('makes a word due 1, 2, 4, 8 and 16 days after its mark', () => {
    for (const [b, wait] of [[1, 1], [2, 2], [3, 4], [4, 8], [5, 16]]) {
      const rec = { b, t: today(0) };
      assert.equal(drill.stateOf(rec, today(wait - 1)), b === 1 ? 'missed' : 'knew', `box ${b}`);
      assert.equal(drill.stateOf(rec, today(wait)), 'due', `box ${b}`);
      assert.equal(drill.stateOf(rec, today(wait + 30)), 'due', `box ${b}`);
    }
    assert.equal(drill.stateOf(undefined, today(400)), 'new');
  });

  it('counts one answer once when a word is marked again in the same drill', () => {
    const day = today(0), start = { b: 2, t: day - 2, d: 'old', p: 0 };
    const knew = drill.mark(start, true, day, 'd1');
    assert.equal(knew.b, 3);
    // Back, and the same answer again: still box 3, not 4.
    assert.equal(drill.mark(knew, true, day, 'd1').b, 3);
    // Back, and the other answer: missed, and then knew it after all.
    const missed = drill.mark(knew, false, day, 'd1');
    assert.equal(missed.b, 1);
    assert.equal(drill.mark(missed, true, day, 'd1').b, 3);
    // A new drill, or marks outside any drill, count anew.
    assert.equal(drill.mark(knew, true, day, 'd2').b, 4);
    assert.equal(drill.mark(drill.mark(start, true, day), true, day).b, 4);
    // A record survives JSON, as storage keeps it.
    assert.equal(drill.mark(JSON.parse(JSON.stringify(knew)), true, day, 'd1').b, 3);
  });

  it('counts what is due day by day: missed on day 0, a new word known', () => {
    const recs = {
      a: drill.mark(undefined, false, today(0, 23), 'd'),
      b: drill.mark(undefined, true, today(0, 9), 'd'),
    };
    const entries = [{ n: 1, rec: recs.a }, { n: 2, rec: recs.b }, { n: 3, rec: undefined }];
    const due = (day, hour) => drill.dueOrder(entries, today(day, hour));
    assert.deepEqual(due(0, 23), []);
    assert.deepEqual(due(1, 0), [1]);
    assert.deepEqual(due(1, 23), [1]);
    assert.deepEqual(due(2, 0), [1, 2]);
  });

  it('drills the longest overdue first, ties in list order', () => {
    const day = today(20);
    const entries = [
      { n: 10, rec: { b: 3, t: today(10) } },  // due day 14
      { n: 11, rec: { b: 1, t: today(18) } },  // due day 19
      { n: 12, rec: { b: 5, t: today(0) } },   // due day 16
      { n: 13, rec: { b: 2, t: today(19) } },  // due day 21: not yet
      { n: 14, rec: { b: 4, t: today(6) } },   // due day 14
    ];
    assert.deepEqual(drill.dueOrder(entries, day), [10, 14, 12, 11]);
  });

  it('shows one state per row: new, due, missed, knew it', () => {
    const day = today(5);
    for (const [rec, state] of [
      [undefined, 'new'],
      [{ b: 1, t: day - 1 }, 'due'],
      [{ b: 4, t: day - 8 }, 'due'],
      [{ b: 1, t: day }, 'missed'],
      [{ b: 2, t: day - 1 }, 'knew'],
    ]) {
      assert.equal(drill.stateOf(rec, day), state, JSON.stringify(rec));
    }
  });
});

describe("the index's filter", () => {
  const row = ['001', 'Apple', '名詞'];
  it('matches number, word or label, NFKC-normalised and lower-cased', () => {
    for (const [query, fields, match] of [
      ['', row, true],
      ['app', row, true],
      ['APPLE', row, true],
      ['ＡＰＰＬＥ', row, true],  // full-width letters
      ['  ple ', row, true],
      ['01', row, true],
      ['１', row, true],  // a full-width digit
      ['名', row, true],
      ['pear', row, false],
      ['002', row, false],
      ['りんご', ['002', 'りんご', ''], true],
      ['リンゴ', ['002', 'りんご', ''], false],  // kana are not folded
      ['ﾘﾝｺﾞ', ['003', 'リンゴ', ''], true],  // half-width katakana
      ['ｶﾞ', ['004', 'ガス', ''], true],
      ['㌔', ['005', 'キロ', ''], true],
      ['straße', ['006', 'STRASSE', ''], false],
    ]) {
      assert.equal(drill.matches(query, fields), match, `${query} in ${fields}`);
    }
  });
});

describe("the site's storage key", () => {
  it("is the folder and the title, from any page of the site", () => {
    for (const [href, folder] of [
      ['file:///home/k/unit1/index.html', 'file:///home/k/unit1/'],
      ['file:///home/k/unit1/word-001.html#o=1-30&s=a', 'file:///home/k/unit1/'],
      ['http://127.0.0.1:8000/unit1/', 'http://127.0.0.1:8000/unit1/'],
      ['http://127.0.0.1:8000/unit1/word--05.html?x=/y#z/w', 'http://127.0.0.1:8000/unit1/'],
    ]) {
      assert.equal(drill.folderOf(href), folder, href);
    }
    const key = (href, title) => drill.storageKey(drill.folderOf(href), title);
    assert.equal(key('file:///k/unit1/index.html', 'words'),
                 key('file:///k/unit1/word-040.html', 'words'));
    assert.notEqual(key('file:///k/unit1/index.html', 'words'),
                    key('file:///k/unit2/index.html', 'words'));
    assert.notEqual(key('file:///k/unit1/index.html', 'words'),
                    key('file:///k/unit1/index.html', 'words 2'));
  });

  it("reads the title from a word page's title", () => {
    for (const [title, head, site] of [
      ['002 book — words', '002 book', 'words'],
      ['003 a — b — Unit 1', '003 a — b', 'Unit 1'],
      ['004 c — Unit — 2', '004 c', 'Unit — 2'],
      ['-05 〜 りんご <b>x</b> & "…" — Long words test site',
       '-05 〜 りんご <b>x</b> & "…"', 'Long words test site'],
    ]) {
      assert.equal(drill.siteTitle(title, head), site, title);
    }
  });
});

describe('the voice for Say', () => {
  const voice = (name, lang, localService) => ({ name, lang, localService });
  it('takes a voice of the language, one on the device first', () => {
    const voices = [
      voice('remote en', 'en-US', false), voice('ja', 'ja-JP', true),
      voice('local en', 'en_GB', true), voice('de', 'de-DE', true),
    ];
    for (const [lang, name] of [
      ['en', 'local en'], ['en-US', 'local en'], ['EN-gb', 'local en'], ['ja', 'ja'],
      ['fr', null], ['', null],
    ]) {
      assert.equal(drill.pickVoice(voices, lang)?.name ?? null, name, lang);
    }
    assert.equal(drill.pickVoice([voices[0]], 'en').name, 'remote en');
    assert.equal(drill.pickVoice([], 'en'), null);
  });
});

describe('keys on a word page', () => {
  const key = (k, more = {}) => ({ key: k, ctrlKey: false, altKey: false, metaKey: false,
                                   isComposing: false, repeat: false, ...more });
  it('does what the keys table says, and leaves the rest to the browser', () => {
    for (const [event, where, act] of [
      [key(' '), '', 'answer'],
      [key('Enter'), '', 'answer'],
      [key(' '), 'control', ''],  // a link, button or summary: its own action
      [key('Enter'), 'control', ''],
      [key('ArrowRight'), '', 'next'], [key('n'), 'control', 'next'], [key('N'), '', 'next'],
      [key('ArrowLeft'), '', 'prev'], [key('p'), '', 'prev'],
      [key('x'), '', 'missed'], [key('1'), '', 'missed'], [key('X'), '', 'missed'],
      [key('o'), '', 'knew'], [key('2'), '', 'knew'],
      [key('s'), '', 'say'], [key('i'), '', 'index'], [key('Escape'), '', 'escape'],
      [key('?', { shiftKey: true }), '', 'keys'],
      [key('x'), 'field', ''], [key(' '), 'field', ''], [key('Escape'), 'field', ''],
      [key('x', { isComposing: true }), '', ''],
      [key('n', { ctrlKey: true }), '', ''], [key('ArrowLeft', { altKey: true }), '', ''],
      [key('o', { metaKey: true }), '', ''], [key(' ', { repeat: true }), '', ''],
      [key('q'), '', ''], [key('Tab'), '', ''], [key('3'), '', ''], [key('toString'), '', ''],
      [{ type: 'keydown' }, '', ''],  // some autofill sends keydown without a key
    ]) {
      assert.equal(drill.keyAction(event, where), act, `${event.key} ${where}`);
    }
  });
});
