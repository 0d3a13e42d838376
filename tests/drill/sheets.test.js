// sheets.js under Node's test runner: the teacher's choices as they ride
// in the fragment (defaults, values left out, hostile values bounded),
// the version's shuffle, and the pick of a count within a range and a
// label. The browser tests (tests/browser/sheets.test.js) print the sheets.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const sheets = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets', 'sheets.js'));

const kDefaults = { from: null, to: null, label: null, count: null, direction: 'wa', version: '', key: false };
const choices = (changes) => ({ ...kDefaults, ...changes });

// Entries 1 to `n` as sheets.js holds them, labelled noun and verb by turns.
const wordsUpTo = (n) => Array.from({ length: n }, (_, i) => ({
  numberText: String(i + 1).padStart(3, '0'), number: i + 1, word: `w${i + 1}`, answer: `a${i + 1}`,
  label: i % 2 ? 'verb' : 'noun',
}));
const numbers = (questions) => questions.map((question) => question.word.number);

describe('the choices in the fragment', () => {
  it('reads every key, and takes the default for each key left out', () => {
    for (const [hash, expected] of [
      ['', kDefaults],
      ['#', kDefaults],
      ['#from=1&to=40&label=%E5%90%8D%E8%A9%9E&n=20&dir=aw&v=B&key=1',
       choices({ from: 1, to: 40, label: '名詞', count: 20, direction: 'aw', version: 'B', key: true })],
      ['#to=-5', choices({ to: -5 })],
      ['#dir=mix&v=c', choices({ direction: 'mix', version: 'C' })],
      ['#label=Unit+3+%26+4', choices({ label: 'Unit 3 & 4' })],
      // A range written backwards is the same range.
      ['#from=40&to=1', choices({ from: 1, to: 40 })],
    ]) {
      assert.deepEqual(sheets.readChoices(hash), expected, hash);
    }
  });

  it('leaves out a value that makes no sense', () => {
    for (const hash of [
      '#from=1.5', '#from=one', '#to=', '#from=1e3', '#from=+3', '#n=0', '#n=-3', '#n=2.5', '#n=abc',
      '#dir=xx', '#dir=WA', '#v=AB', '#v=1', '#v=', '#v=%C3%84', '#key=yes', '#key=0', '#label=',
      `#label=${'x'.repeat(201)}`, '#o=1-20&s=k3f9a',
    ]) {
      assert.deepEqual(sheets.readChoices(hash), kDefaults, hash);
    }
  });

  it('bounds hostile numbers before anything is made of them', () => {
    const huge = '9'.repeat(400);
    for (const [hash, expected] of [
      [`#n=${huge}`, choices({ count: 100000 })],
      ['#n=4294967297', choices({ count: 100000 })],
      [`#from=-${huge}&to=${huge}`, choices({ from: -(2 ** 31), to: 2 ** 31 - 1 })],
      ['#from=99999999999', choices({ from: 2 ** 31 - 1 })],
    ]) {
      assert.deepEqual(sheets.readChoices(hash), expected, hash.slice(0, 40));
    }
    // A fragment of a megabyte is read only so far.
    assert.deepEqual(sheets.readChoices(`#v=B&${'x=1&'.repeat(250000)}n=5`), choices({ version: 'B' }));
  });

  it('writes the choices back as a link, the defaults left out', () => {
    assert.equal(sheets.writeChoices(kDefaults), '');
    for (const written of [
      choices({ from: 1, to: 40, label: '名詞 & 動詞', count: 20, direction: 'aw', version: 'B', key: true }),
      choices({ to: -5, direction: 'mix' }),
      choices({ version: 'Z' }),
    ]) {
      const fragment = sheets.writeChoices(written);
      assert.deepEqual(sheets.readChoices(`#${fragment}`), written, fragment);
    }
    assert.equal(sheets.writeChoices(choices({ from: 1, to: 40, count: 20, direction: 'aw', version: 'B', key: true })),
                 'from=1&to=40&n=20&dir=aw&v=B&key=1');
  });
});

describe('the version shuffle', () => {
  const list = Array.from({ length: 40 }, (_, i) => i + 1);

  it('gives the same letter the same order, every time', () => {
    for (const version of ['A', 'B', 'Z']) {
      const once = sheets.shuffle(list, sheets.seedOf(version));
      assert.deepEqual(sheets.shuffle(list, sheets.seedOf(version)), once, version);
      assert.deepEqual([...once].sort((a, b) => a - b), list, `${version} is an order of the same entries`);
    }
  });

  it('gives every letter an order of its own', () => {
    const orders = new Set(Array.from('ABCDEFGHIJKLMNOPQRSTUVWXYZ',
                                      (version) => sheets.shuffle(list, sheets.seedOf(version)).join()));
    assert.equal(orders.size, 26);
    assert.ok(!orders.has(list.join()), 'a version in list order');
  });
});

describe('the pick of the questions', () => {
  const words = wordsUpTo(60);

  it('takes the range and the label, in list order without a version', () => {
    for (const [chosen, expected] of [
      [kDefaults, Array.from({ length: 60 }, (_, i) => i + 1)],
      [choices({ from: 11, to: 15 }), [11, 12, 13, 14, 15]],
      [choices({ to: 3 }), [1, 2, 3]],
      [choices({ from: 58 }), [58, 59, 60]],
      [choices({ from: 1, to: 10, label: 'verb' }), [2, 4, 6, 8, 10]],
      [choices({ from: 1, to: 10, count: 3 }), [1, 2, 3]],
      [choices({ from: 1, to: 4, count: 100000 }), [1, 2, 3, 4]],
      [choices({ from: 61 }), []],
    ]) {
      assert.deepEqual(numbers(sheets.pickQuestions(words, chosen)), expected, JSON.stringify(chosen));
    }
  });

  it('lets the version pick a count within the range and label, and order it', () => {
    const chosen = choices({ from: 1, to: 40, label: 'noun', count: 12, version: 'B' });
    const picked = numbers(sheets.pickQuestions(words, chosen));
    assert.equal(picked.length, 12);
    assert.equal(new Set(picked).size, 12, 'a word asked twice');
    assert.ok(picked.every((n) => n >= 1 && n <= 40 && n % 2 === 1), picked.join());
    assert.deepEqual(numbers(sheets.pickQuestions(words, chosen)), picked, 'the same link, another sheet');
    const versionA = numbers(sheets.pickQuestions(words, { ...chosen, version: 'A' }));
    assert.notDeepEqual(versionA, picked);
  });

  it('asks each question the way the direction says, mixed by turns', () => {
    for (const [direction, expected] of [
      ['wa', ['wa', 'wa', 'wa', 'wa']], ['aw', ['aw', 'aw', 'aw', 'aw']], ['mix', ['wa', 'aw', 'wa', 'aw']],
    ]) {
      const questions = sheets.pickQuestions(words, choices({ to: 4, direction }));
      assert.deepEqual(questions.map((question) => question.direction), expected, direction);
    }
  });

  it('puts 500 entries on a sheet at most, and says how many were asked for', () => {
    const many = wordsUpTo(1203);
    for (const [chosen, questions, asked] of [
      [kDefaults, 500, 1203],
      [choices({ count: 800, version: 'A' }), 500, 800],
      [choices({ count: 500 }), 500, 0],
      [choices({ from: 601 }), 500, 603],
      [choices({ from: 601, label: 'noun' }), 302, 0],
    ]) {
      const at = JSON.stringify(chosen);
      assert.equal(sheets.pickQuestions(many, chosen).length, questions, at);
      assert.equal(sheets.pickCards(many, chosen).length, questions, at);
      assert.equal(sheets.cutFrom(many, chosen), asked, at);
    }
    assert.equal(numbers(sheets.pickQuestions(many, choices({ from: 601 }))).at(-1), 1100);
  });

  it('forgets a label no entry has, and offers each label once', () => {
    assert.equal(sheets.settle(choices({ label: 'adverb' }), words).label, null);
    assert.equal(sheets.settle(choices({ label: 'verb' }), words).label, 'verb');
    assert.deepEqual(sheets.labelsOf(words), ['noun', 'verb']);
  });
});
