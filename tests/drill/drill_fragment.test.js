// drill_fragment.js under Node's test runner: a drill as it rides in the
// address, its list, shuffle and marks, and fragments written to break
// the page, each of which must make no drill, or a bounded one, at once.
// The browser tests (tests/browser/) drive it through the pages.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const fragment = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets',
                                   'drill_fragment.js'));

const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);

describe('page names', () => {
  it('names a page as the program does, "%03d"', () => {
    for (const [n, name] of [
      [1, 'word-001.html'], [42, 'word-042.html'], [0, 'word-000.html'],
      [1234, 'word-1234.html'], [-5, 'word--05.html'], [-123, 'word--123.html'],
    ]) {
      assert.equal(fragment.pageName(n), name, `entry ${n}`);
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
      [[1, 2, 3, 2, 3, 4], '1-3,2-4'],
      [[7], '7'],
      [[2147483645, 2147483646, 2147483647], '2147483645-2147483647'],
    ]) {
      assert.equal(fragment.encodeList(list), text);
      assert.deepEqual(fragment.decodeList(text), list, text);
    }
  });

  it('reads back any order, runs or not', () => {
    const shuffled = fragment.shuffle(range(-20, 1500), 12345);
    assert.deepEqual(fragment.decodeList(fragment.encodeList(shuffled)), shuffled);
  });

  it('refuses what it does not write, numbers no entry has, and lists no site has', () => {
    for (const text of [
      '', 'a', '1-', '1,,2', '1;2', '3-1', '1.5', '+1', '1e3',
      '1-100001', '0-99999,1-5', '1-100000,7',
      // Beyond 32-bit entry numbers: 2^53 + 1, whose run never ends
      // where n++ stops changing n, and a number of 400 digits.
      '1,9007199254740993', `1${'0'.repeat(400)}`, '2147483648', '-2147483649',
      '-2147483648-2147483647',
    ]) {
      assert.equal(fragment.decodeList(text), null, JSON.stringify(text));
    }
  });
});

describe('shuffle', () => {
  it('gives every number once, the same order for a seed, another for another', () => {
    const list = range(1, 2000);
    const a = fragment.shuffle(list, 7), b = fragment.shuffle(list, 7), c = fragment.shuffle(list, 8);
    assert.deepEqual(list, range(1, 2000), 'the list given stays as it was');
    assert.deepEqual([...a].sort((x, y) => x - y), list);
    assert.deepEqual(a, b);
    assert.notDeepEqual(a, c);
    assert.notDeepEqual(a, list);
  });

  it('keeps the orders of drills already under way', () => {
    // Written by the shuffle before its rewrite: a link to a drill in
    // progress must lead to the same words in the same order.
    assert.deepEqual(fragment.shuffle(range(1, 10), fragment.seedOf('k3f9a')),
                     [4, 3, 2, 9, 5, 6, 8, 1, 7, 10]);
  });

  it('makes each order of three about equally often', () => {
    // A shuffle that never leaves an item in place, or favours one end,
    // shows up here as orders missing or twice as common.
    const counts = new Map();
    for (let seed = 0; seed < 6000; seed++) {
      const order = fragment.shuffle(['a', 'b', 'c'], seed * 7919).join('');
      counts.set(order, (counts.get(order) ?? 0) + 1);
    }
    assert.equal(counts.size, 6);
    for (const [order, count] of counts) {
      assert.ok(count > 850 && count < 1150, `${order}: ${count} of 6000`);
    }
  });

  it('takes its seed from a drill id, which is short', () => {
    const ids = new Set(Array.from({ length: 200 }, fragment.newId));
    assert.ok(ids.size > 190);
    for (const id of ids) assert.match(id, /^[0-9a-z]{1,6}$/);
    assert.notEqual(fragment.seedOf('k3f9a'), fragment.seedOf('k3f9b'));
  });
});

describe('a drill in the fragment', () => {
  it('keeps a shuffled 2,000-entry drill and its marks in a few bytes', () => {
    const marks = Array(2000).fill('');
    marks.fill('o', 0, 12);
    marks[3] = 'x';
    const drill = { list: '1-2000', id: 'k3f9a', shuffled: true, marks };
    const hash = `#${fragment.writeDrill(drill)}`;
    assert.equal(hash, '#o=1-2000&s=k3f9a&r=1&m=o3xo8');
    const read = fragment.readDrill(hash);
    assert.deepEqual(read.order, fragment.shuffle(range(1, 2000), fragment.seedOf('k3f9a')));
    assert.deepEqual(read.marks, marks);
    assert.equal(read.ended, false);
    assert.equal(fragment.writeDrill(read), hash.slice(1));
  });

  it('reads the marks place by place, unmarked places and all', () => {
    for (const [marks, text] of [
      [['o', 'o', 'x', '', '', 'o', '', ''], 'o2x_2o'],
      [['', '', 'x'], '_2x'],
      [['o'], 'o'],
      [['', ''], ''],
    ]) {
      const written = fragment.writeDrill({ list: '1-9', id: 'a', shuffled: false, marks });
      assert.equal(written, `o=1-9&s=a${text ? '&m=' + text : ''}`);
      assert.deepEqual(fragment.readDrill(`#${written}`).marks,
                       [...marks, ...Array(9 - marks.length).fill('')]);
    }
  });

  it('keeps order, end, stop and marks within the drill, whatever the link holds', () => {
    const drill = fragment.readDrill('#o=5,1-3&s=ab&m=x99999q2o&end=1');
    assert.deepEqual(drill.order, [5, 1, 2, 3]);
    assert.deepEqual(drill.marks, ['x', 'x', 'x', 'x']);
    assert.equal(drill.ended, true);
    assert.equal(drill.stopped, 0);
    // Stop says how many words in, at most the drill's length.
    for (const [stop, stopped] of [['2', 2], ['4', 4], ['9', 4], ['0', 0], ['-1', 0], ['x', 0],
                                   ['1e3', 0], ['9'.repeat(40), 0]]) {
      assert.equal(fragment.readDrill(`#o=5,1-3&s=ab&stop=${stop}`).stopped, stopped, stop);
    }
    // A link written by hand, with no id, is a drill in the order given.
    assert.deepEqual(fragment.readDrill('#o=3,1').order, [3, 1]);
  });

  it('carries the direction and mode, writing neither where it is the default', () => {
    for (const [hash, direction, mode] of [
      ['#o=1-40&s=ab', 'wa', 'show'],
      ['#o=1-40&s=ab&d=aw&mode=type', 'aw', 'type'],
      ['#o=1-40&s=ab&d=wa&mode=choose', 'wa', 'choose'],
      ['#o=1-40&s=ab&mode=show', 'wa', 'show'],
      // Anything else is the default.
      ['#o=1-40&s=ab&d=AW&mode=Type', 'wa', 'show'],
      ['#o=1-40&s=ab&d=&mode=type%20', 'wa', 'show'],
      ['#o=1-40&s=ab&d=aw&d=wa&mode=__proto__', 'aw', 'show'],
    ]) {
      const drill = fragment.readDrill(hash);
      assert.deepEqual([drill.direction, drill.mode], [direction, mode], hash);
      const again = fragment.readDrill(`#${fragment.writeDrill(drill)}`);
      assert.deepEqual([again.direction, again.mode], [direction, mode], hash);
    }
    const drill = { list: '1-40', id: 'ab', shuffled: true, marks: ['o', 'x'] };
    assert.equal(fragment.writeDrill(drill), 'o=1-40&s=ab&r=1&m=ox');
    assert.equal(fragment.writeDrill({ ...drill, direction: 'aw', mode: 'type' }),
                 'o=1-40&s=ab&r=1&d=aw&mode=type&m=ox');
    assert.equal(fragment.writeDrill({ ...drill, direction: 'wa', mode: 'choose' }),
                 'o=1-40&s=ab&r=1&mode=choose&m=ox');
  });

  it('is no drill where the fragment holds none', () => {
    for (const hash of ['', '#', '#top', '#o=', '#o=1-x', '#o=1-3&s=A!', '#o=1-3&s=123456789',
                        '#o=1,9007199254740993&s=a', `#o=1${'0'.repeat(400)}`]) {
      assert.equal(fragment.readDrill(hash), null, hash);
    }
  });
});

describe('marks written to break the page', () => {
  it('never spells out more places than the drill has', () => {
    // Each of these once asked for billions of characters.
    const runs = 'o99999x99999'.repeat(3000);
    for (const [text, length, expected] of [
      [runs, 99999, 99999],
      [runs, 3, 3],
      ['o4294967296', 5, 5],
      [`x${'9'.repeat(400)}`, 2, 2],
      ['o0x0', 2, 2],
    ]) {
      const marks = fragment.decodeMarks(text, length);
      assert.equal(marks.length, expected, text.slice(0, 20));
    }
    assert.deepEqual(fragment.decodeMarks('o0x0o', 2), ['o', '']);
    assert.deepEqual(fragment.decodeMarks('12o%x', 6), ['', '', 'o', '', 'x', '']);
  });

  it('reads a drill of 99,999 words whose marks are 6,000 runs of 99,999', () => {
    const drill = fragment.readDrill(`#o=1-99999&s=a&m=${'o99999x99999'.repeat(3000)}`);
    assert.equal(drill.order.length, 99999);
    assert.equal(drill.marks.length, 99999);
    assert.ok(drill.marks.every((mark) => mark === 'o'));
  });
});

describe('what the fragment says of storage', () => {
  it('reads tell or told', () => {
    for (const [hash, unsaved] of [
      ['#o=1-3&s=a&unsaved=tell', 'tell'], ['#unsaved=told', 'told'],
      ['#unsaved=yes', ''], ['#o=1-3', ''], ['', ''],
    ]) {
      assert.equal(fragment.readUnsaved(hash), unsaved, hash);
    }
  });
});
