// drill_answers.js under Node's test runner: the lenient check of a typed
// answer against the list's, answers it must keep wrong, the marks that
// show what differed, and the choices drawn for "Choose".
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const answers = require(path.join(__dirname, '..', '..', 'src', 'pages', 'assets',
                                  'drill_answers.js'));

// "rec[i]eve": the segments of a text, the part in [] marked as differing.
const segmentsOf = (written) => [...written.matchAll(/\[([^\]]+)\]|[^[]+/g)]
  .map(([whole, marked]) => ({ text: marked ?? whole, differs: marked !== undefined }));
const joined = (parts) => parts.map((part) => part.text).join('');

describe('what counts as the same text', () => {
  it('folds width, case, kana, blanks, tildes and the end\'s punctuation', () => {
    for (const [text, normalized] of [
      ['ｂｏｏｋ', 'book'], ['BoOk', 'book'], ['Ｂｏｏｋ', 'book'],
      ['タベル', 'たべる'], ['ﾀﾍﾞﾙ', 'たべる'], ['ヴァイオリン', 'ゔぁいおりん'], ['コーヒー', 'こーひー'],
      ['〜に会う', 'に会う'], ['～を見る', 'を見る'], ['~ing', 'ing'],
      [' look\u3000at\t', 'lookat'], ['look\u00a0at\n', 'lookat'],
      ['Stop!', 'stop'], ['はい。', 'はい'], ['why？', 'why'], ['end...', 'end'], ['wait!?', 'wait'],
      ['U.S.A.', 'u.s.a'], ['¿qué?', '¿qué'], ['', ''], ['　', ''],
    ]) {
      assert.equal(answers.normalize(text), normalized, JSON.stringify(text));
    }
  });

  it('parts a list\'s answer into the answers it accepts', () => {
    for (const [expected, accepted] of [
      ['book', ['book']],
      ['貸す、貸し出す', ['貸す', '貸し出す']],
      ['look at; watch', ['look at', 'watch']],
      ['a, b，c；d/e・f', ['a', 'b', 'c', 'd', 'e', 'f']],
      ['one\r\ntwo\nthree\rfour', ['one', 'two', 'three', 'four']],
      [' lend ,, ; loan ', ['lend', 'loan']],
      ['look (at, upon); watch', ['look (at, upon)', 'watch']],
      ['（人に、物を）貸す', ['（人に、物を）貸す']],
      ['', []], ['、 ;', []],
    ]) {
      assert.deepEqual(answers.acceptedAnswers(expected), accepted, expected);
    }
  });
});

describe('the typed answer', () => {
  it('is right when it is one accepted answer, read leniently', () => {
    for (const [typed, expected, nearest = expected] of [
      ['ｂｏｏｋ', 'book'], ['Book', 'book'], ['book', 'BOOK'],
      ['に会う', '〜に会う'], ['〜に会う', '～に会う'], ['~ni au', 'ni au'],
      ['look', 'look (at)'], ['look at', 'look (at)'], ['lookat', 'look (at)'], ['look (at)', 'look (at)'],
      ['貸す', '（物を）貸す'], ['物を貸す', '（物を）貸す'],
      ['go', 'go (out) (away)'], ['go away', 'go (out) (away)'], ['go out away', 'go (out) (away)'],
      ['貸す', '貸す、貸し出す', '貸す'], ['貸し出す', '貸す、貸し出す', '貸し出す'],
      ['watch', 'look at; watch', 'watch'], ['look at', 'look at; watch', 'look at'],
      ['  book  ', 'book'], ['book.', 'book'], ['はい', 'はい。'], ['Really?!', 'really'],
      ['タベル', 'たべる'], ['たべる', 'タベル'], ['ﾀﾍﾞﾙ', 'たべる'],
      // Typed as several, each one the list's: the whole is the nearest.
      ['ジョン・スミス', 'ジョン・スミス'], ['貸す、貸し出す', '貸す、貸し出す'],
      ['watch, look at', 'look at; watch', 'look at; watch'], ['lend; ', 'lend', 'lend'],
    ]) {
      const result = answers.checkTyped(typed, expected);
      assert.equal(result.right, true, `${typed} for ${expected}`);
      assert.equal(result.nearest, nearest, `${typed} for ${expected}`);
      assert.ok(result.typedParts.every((part) => !part.differs));
    }
  });

  it('stays wrong for another word, a prefix, a near spelling or nothing', () => {
    for (const [typed, expected] of [
      ['borrow', 'lend'], ['たべる', 'のむ'], ['lo', 'look'], ['look', 'lo'], ['', 'book'],
      ['   ', 'book'], ['\u3000', 'book'], ['。', 'book'], ['〜', '〜'], ['', ''], ['book', ''],
      ['recieve', 'receive'], ['look at', 'look'], ['look', 'look at'], ['at', 'look (at)'],
      ['look up', 'look (at)'], ['貸', '貸す、貸し出す'], ['watch look', 'look at; watch'],
      ['book', 'books'], ['cafe', 'café'], ['look at watch', 'look at; watch'],
      ['lend, borrow', 'lend; loan'], ['lend、lo', 'lend; loan'], ['ジョン・スミス', 'ジョン'],
    ]) {
      const result = answers.checkTyped(typed, expected);
      assert.equal(result.right, false, `${JSON.stringify(typed)} for ${JSON.stringify(expected)}`);
    }
  });

  it('marks what differed from the nearest accepted answer', () => {
    for (const [typed, expected, typedParts, nearestParts] of [
      ['recieve', 'receive', 'rec[i]eve', 'rece[i]ve'],
      ['lo', 'look', 'lo', 'lo[ok]'],
      ['borrow', 'lend', '[borrow]', '[lend]'],
      ['', 'book', '', '[book]'],
      ['bok', 'book', 'bok', 'bo[o]k'],
      ['BOKK', 'book', 'BO[K]K', 'bo[o]k'],
      ['ｒｅｃｉｅｖｅ', 'receive', 'ｒｅｃ[ｉ]ｅｖｅ', 'rece[i]ve'],
      ['タベタ', 'たべる', 'タベ[タ]', 'たべ[る]'],
      // What the check passes over is never marked: blanks, tildes, the
      // end's punctuation, and an optional part left out.
      ['  lok .', '〜look!', '  lok .', '〜lo[o]k!'],
      ['lok', 'look (at)', 'lok', 'lo[o]k (at)'],
      ['look on', 'look (at)', 'look [on]', 'look (at)'],
      ['look (on)', 'look (at)', 'look [(on)]', 'look (at)'],
      ['lnd', 'loan; lend', 'lnd', 'l[e]nd'],
      ['かしだ', '貸す、貸し出す', '[かしだ]', '[貸す]'],
      ['x', '', '[x]', ''],
      ['lend, borow', 'loan; lend', 'lend[,] [borow]', 'lend'],
      ['U.S.A', 'U.K.', 'U.[S.A]', 'U.[K].'],
      ['😀a', 'b😀', '😀[a]', '[b]😀'],
      ['ｶﾞｯｺ', 'がっこう', 'ｶﾞｯｺ', 'がっこ[う]'],
      ['cafe\u0301s', 'café', 'cafe\u0301[s]', 'café'],
    ]) {
      const result = answers.checkTyped(typed, expected);
      const at = `${typed} for ${expected}`;
      assert.equal(result.right, false, at);
      assert.deepEqual(result.typedParts, segmentsOf(typedParts), at);
      assert.deepEqual(result.expectedParts, segmentsOf(nearestParts), at);
      assert.equal(joined(result.typedParts), typed, at);
      assert.equal(joined(result.expectedParts), result.nearest, at);
    }
  });

  it('compares a pasted page without hanging, and keeps its characters', () => {
    const typed = 'word, '.repeat(20000), expected = 'a sentence (or two) '.repeat(200);
    const result = answers.checkTyped(typed, expected);
    assert.equal(result.right, false);
    assert.equal(joined(result.typedParts), typed);
    assert.equal(joined(result.expectedParts), expected.trim());
  });
});

describe('the choices', () => {
  const list = [
    { number: 1, word: 'lend', label: 'verbs', answer: '貸す、貸し出す' },
    { number: 2, word: 'borrow', label: 'verbs', answer: '借りる' },
    { number: 3, word: 'drink', label: 'verbs', answer: 'のむ' },
    { number: 4, word: 'eat', label: 'verbs', answer: 'たべる' },
    { number: 5, word: 'devour', label: 'verbs', answer: 'タベル' },      // eat's again, in katakana
    { number: 6, word: 'loan', label: 'verbs', answer: '貸し出す' },      // one of lend's
    { number: 7, word: 'Eat', label: 'verbs', answer: 'たべる。' },
    { number: 8, word: 'book', label: 'nouns', answer: '本' },
    { number: 9, word: 'pen', label: 'nouns', answer: 'ペン' },
    { number: 10, word: 'cup', label: 'nouns', answer: 'カップ' },
    { number: 11, word: 'ink', label: 'nouns', answer: '' },
  ];
  const seeds = [0, 1, 2, 3, 7, 42, 99, 1234, 65535, 2 ** 31 - 1, -1, -(2 ** 31), 0x5bd1e995 | 0];

  it('holds the right text once and three others, its label\'s first', () => {
    for (const seed of seeds) {
      const { choices, rightIndex } = answers.pickChoices(list, list[1], 'wa', seed);
      assert.equal(choices.length, 4);
      assert.equal(choices[rightIndex], '借りる');
      assert.equal(choices.filter((choice) => choice === '借りる').length, 1);
      const others = choices.filter((_, i) => i !== rightIndex);
      // Verbs only, once each: eat's is たべる, タベル or たべる。, one text.
      const verbs = ['のむ', 'たべる', '貸す、貸し出す', '貸し出す'];
      assert.ok(others.every((choice) => verbs.includes(answers.normalize(choice))), `seed ${seed}`);
      assert.equal(new Set(others.map(answers.normalize)).size, 3, `seed ${seed}`);
    }
  });

  it('never offers a text equal to the right one, nor one of its own answers', () => {
    for (const seed of seeds) {
      for (const [right, barred] of [
        [list[3], ['たべる', 'タベル', 'たべる。']],   // eat
        [list[0], ['貸し出す']],                         // lend
        [list[5], ['貸す、貸し出す']],                   // loan
      ]) {
        const { choices, rightIndex } = answers.pickChoices(list, right, 'wa', seed);
        assert.equal(choices[rightIndex], right.answer);
        const others = choices.filter((_, i) => i !== rightIndex);
        assert.equal(new Set(others.map(answers.normalize)).size, others.length, `seed ${seed}`);
        assert.ok(others.every((choice) => !barred.includes(choice)), `${right.word}, seed ${seed}`);
        assert.ok(others.every((choice) => choice !== ''));
      }
    }
  });

  it('gives words for an answer, words of its label first', () => {
    for (const seed of seeds) {
      const { choices, rightIndex } = answers.pickChoices(list, list[7], 'aw', seed);
      assert.equal(choices[rightIndex], 'book');
      const others = choices.filter((_, i) => i !== rightIndex);
      assert.deepEqual([...others].sort(), ['cup', 'ink', 'pen']);
      // "eat" and "Eat" are one choice at most.
      const verbs = answers.pickChoices(list, list[0], 'aw', seed).choices;
      assert.ok(verbs.filter((word) => word.toLowerCase() === 'eat').length <= 1, `seed ${seed}`);
    }
  });

  it('gives fewer where the list has fewer other texts', () => {
    const two = [list[3], list[4], list[2]];
    for (const [entries, right, direction, count] of [
      [two, list[3], 'wa', 2], [two, list[3], 'aw', 3], [[list[3]], list[3], 'wa', 1],
      [[list[3], list[4], list[6]], list[4], 'wa', 1], [list.slice(7), list[7], 'wa', 3],
    ]) {
      const { choices, rightIndex } = answers.pickChoices(entries, right, direction, 5);
      assert.equal(choices.length, count, `${right.word} ${direction}`);
      assert.equal(choices[rightIndex], direction === 'wa' ? right.answer : right.word);
    }
  });

  it('counts a text of the label as of the label, where another label holds it first', () => {
    const mixed = [
      { number: 1, word: 'a', label: 'x', answer: 'shared' },
      { number: 2, word: 'b', label: 'x', answer: 'other 1' },
      { number: 3, word: 'c', label: 'x', answer: 'other 2' },
      { number: 4, word: 'd', label: 'x', answer: 'other 3' },
      { number: 5, word: 'e', label: 'x', answer: 'other 4' },
      { number: 6, word: 'f', label: 'y', answer: 'right' },
      { number: 7, word: 'g', label: 'y', answer: 'Shared.' },
    ];
    for (let seed = 0; seed < 200; seed++) {
      const { choices } = answers.pickChoices(mixed, mixed[5], 'wa', seed);
      assert.equal(choices.length, 4);
      assert.equal(choices.filter((choice) => answers.normalize(choice) === 'shared').length, 1,
                   `seed ${seed}: ${choices}`);
    }
  });

  it('draws the same for a seed and other orders for other seeds', () => {
    const big = Array.from({ length: 200 }, (_, i) => ({
      number: i + 1, word: `word${i}`, label: `label${i % 3}`, answer: `answer ${i}` }));
    const draws = seeds.map((seed) => answers.pickChoices(big, big[10], 'wa', seed));
    seeds.forEach((seed, i) => {
      assert.deepEqual(answers.pickChoices(big, big[10], 'wa', seed), draws[i], `seed ${seed}`);
      assert.equal(draws[i].choices.length, 4);
      assert.equal(draws[i].choices[draws[i].rightIndex], 'answer 10');
      // Of the same label, since it holds more than enough.
      assert.ok(draws[i].choices.every((choice) => Number(choice.split(' ')[1]) % 3 === 1));
    });
    const orders = new Set(draws.map((draw) => draw.choices.join('|')));
    assert.ok(orders.size >= seeds.length - 1, `${orders.size} orders of ${seeds.length} seeds`);
    const places = new Set(draws.map((draw) => draw.rightIndex));
    assert.deepEqual([...places].sort(), [0, 1, 2, 3]);
  });
});
