// drill_answers.js: the drill's check of a typed answer and its draw of
// choices, as pure functions. A typed answer is right when it is one the
// list gives, read leniently:
// - an answer may hold several, parted by 、 ， , ; ； / ・ or a line
//   ("貸す、貸し出す" takes either, "look at; watch" too), or be typed whole;
// - a part in (…) or （…） may be typed or left out ("look (at)");
// - blanks, 〜 ～ ~ and a . 。 ! ? at the end do not count;
// - ｂｏｏｋ is book, BOOK is book, タベル is たべる.
// Nothing more: "lo" is not "look", nor is a near spelling.
'use strict';

(() => {
  // Found when used, so the page may load the scripts in any order.
  const shuffle = (list, seed) => (typeof module === 'object'
    ? require('./drill_fragment.js') : globalThis.tangocho.fragment).shuffle(list, seed);

  const kOptional = /[(（]([^()（）]*)[)）]/g;
  const kIgnored = /[\s~〜]/gu;  // after NFKC, which makes ～ a ~
  const kEnd = /[.。!?,、;:]+$/;

  // Kana are folded because a list writes a word in hiragana or katakana
  // by habit and an input method picks one by chance: the sound is asked.
  const fold = (text) => text.normalize('NFKC').toLowerCase()
    .replace(/[ァ-ヶヽヾ]/g, (kana) => String.fromCharCode(kana.charCodeAt(0) - 0x60));
  const normalize = (text) => fold(String(text)).replace(kIgnored, '').replace(kEnd, '');

  // Each character with the depth of brackets it stands in; a separator
  // inside brackets parts nothing: "look (at, upon)" is one answer.
  function withDepth(text) {
    let depth = 0;
    return Array.from(text, (char) => {
      const open = '(（'.includes(char), close = ')）'.includes(char) && depth > 0;
      depth += open - close;
      return { char, depth: depth + close, bracket: open || close };
    });
  }

  const acceptedAnswers = (expected) => withDepth(String(expected))
    .reduce((parts, { char, depth }) => {
      if (!depth && /[、，,;；/／・\r\n]/.test(char)) parts.push('');
      else parts[parts.length - 1] += char;
      return parts;
    }, ['']).map((part) => part.trim()).filter(Boolean);

  // An answer's normalized readings: with and without each optional part
  // (the first six; any after stay in), and as written.
  function readings(answer) {
    const found = new Set([normalize(answer)]);
    const parts = [...answer.matchAll(kOptional)].slice(0, 6);
    for (let taken = 0; taken < 1 << parts.length; taken++) {
      let text = answer, i = parts.length;
      while (i--) {
        const part = parts[i];
        text = text.slice(0, part.index) + (taken >> i & 1 ? part[1] : '') +
               text.slice(part.index + part[0].length);
      }
      found.add(normalize(text.replace(kOptional, '$1')));
    }
    return found;
  }

  // Which keys of `a` and `b` a longest common subsequence takes; past a
  // million pairs (a page pasted in), none.
  function common(a, b) {
    const inA = a.map(() => false), inB = b.map(() => false), w = b.length + 1;
    if (a.length * b.length > 1e6) return [inA, inB];
    const longest = new Uint16Array((a.length + 1) * w);
    for (let i = a.length - 1; i >= 0; i--) {
      for (let j = b.length - 1; j >= 0; j--) {
        longest[i * w + j] = a[i] === b[j] ? longest[i * w + w + j + 1] + 1
          : Math.max(longest[i * w + w + j], longest[i * w + j + 1]);
      }
    }
    for (let i = 0, j = 0; i < a.length && j < b.length;) {
      if (a[i] === b[j]) inA[i++] = inB[j++] = true;
      else if (longest[i * w + w + j] >= longest[i * w + j + 1]) i++;
      else j++;
    }
    return [inA, inB];
  }

  // The marks of `text` against the other side's kept keys: what the
  // check passes over (blanks, tildes, brackets, an end's punctuation)
  // is never marked, nor what an optional part lacks.
  function marked(text, isAnswer) {
    const list = withDepth(text).map((unit) => ({ ...unit, key: fold(unit.char) }));
    let end = list.length;
    while (end && (!list[end - 1].key.replace(kIgnored, '') || kEnd.test(list[end - 1].key))) end--;
    list.forEach((unit, i) => {
      unit.kept = i < end && unit.key.replace(kIgnored, '') && !(isAnswer && unit.bracket);
    });
    return list;
  }

  function differences(typed, answer) {
    const sides = [marked(typed, false), marked(answer, true)];
    const kept = sides.map((list) => list.filter((unit) => unit.kept));
    common(...kept.map((list) => list.map((unit) => unit.key))).forEach((taken, side) =>
      kept[side].forEach((unit, k) => { unit.differs = !taken[k] && !(side && unit.depth); }));
    const parts = sides.map((list) => list.reduce((runs, { char, differs = false }) => {
      const last = runs[runs.length - 1];
      if (last && last.differs === differs) last.text += char;
      else runs.push({ text: char, differs });
      return runs;
    }, []));
    const count = sides.flat().filter((unit) => unit.differs).length;
    return { nearest: answer, typedParts: parts[0], expectedParts: parts[1], count };
  }

  function checkTyped(typed, expected) {
    typed = String(typed);
    const answers = acceptedAnswers(expected), key = normalize(typed);
    const right = key && [...answers, String(expected).trim()].find((answer) => readings(answer).has(key));
    if (right) {
      const alike = (text) => (text ? [{ text, differs: false }] : []);
      return { right: true, nearest: right, typedParts: alike(typed), expectedParts: alike(right) };
    }
    const { nearest, typedParts, expectedParts } = answers.length
      ? answers.map((answer) => differences(typed, answer)).reduce((a, b) => (b.count < a.count ? b : a))
      : differences(typed, '');
    return { right: false, nearest, typedParts, expectedParts };
  }

  // Drawn from the list in a seeded order, so a call stops once it has
  // three of the right one's label. Never a text that holds one of the
  // right text's answers, as "貸す" does of "貸す、貸し出す": it is right too.
  function pickChoices(entries, right, direction, seed) {
    const textOf = (entry) => String((direction === 'aw' ? entry.word : entry.answer) ?? '');
    const rightText = textOf(right);
    const barred = new Set([rightText, ...acceptedAnswers(rightText)].map(normalize));
    const same = [], other = [];
    const take = (picks, text) => {
      const key = normalize(text);
      if (key && !picks.some((pick) => pick.key === key) &&
          ![text, ...acceptedAnswers(text)].some((part) => barred.has(normalize(part)))) {
        picks.push({ key, text });
      }
    };
    for (const entry of shuffle(entries, seed)) {
      if (entry.label === right.label) take(same, textOf(entry));
      else if (other.length < 5) take(other, textOf(entry));
      if (same.length === 3) break;
    }
    // Five of other labels are enough when two of them are of the label's too.
    const others = [...same, ...other.filter((pick) => !same.some((one) => one.key === pick.key))]
      .slice(0, 3).map((pick) => pick.text);
    const choices = shuffle([rightText, ...others], seed ^ 0x5bd1e995);
    return { choices, rightIndex: choices.indexOf(rightText) };
  }

  const answers = { acceptedAnswers, normalize, checkTyped, pickChoices };
  if (typeof module === 'object') module.exports = answers;
  else (globalThis.tangocho ??= {}).answers = answers;
})();
