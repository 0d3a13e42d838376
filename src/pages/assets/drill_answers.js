// drill_answers.js: the drill's check of a typed answer and its draw of
// choices, as pure functions. A typed answer is right when it is one the
// list gives, read leniently:
// - a list's answer may hold several, parted by 、 ， , ; ； / ・ or a
//   line: "貸す、貸し出す" takes either, "look at; watch" too, and both
//   typed, parted the same way;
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

  // A separator inside brackets parts nothing: "look (at, upon)" is one.
  function acceptedAnswers(expected) {
    const parts = [''];
    let depth = 0;
    for (const char of String(expected)) {
      depth = Math.max(0, depth + '(（'.includes(char) - ')）'.includes(char));
      if (!depth && /[、，,;；/／・\r\n]/.test(char)) parts.push('');
      else parts[parts.length - 1] += char;
    }
    return parts.map((part) => part.trim()).filter(Boolean);
  }

  // An answer with and without each optional part (the first six; any
  // after stay in), brackets dropped.
  function readings(answer, left = 6) {
    const part = left && /[(（]([^()（）]*)[)）]/.exec(answer);
    if (!part) return [answer.replace(kOptional, '$1')];
    const head = answer.slice(0, part.index);
    return readings(answer.slice(part.index + part[0].length), left - 1)
      .flatMap((tail) => [head + part[1] + tail, head + tail]);
  }

  // Which keys of `a` and `b` a longest common subsequence takes; past a
  // million pairs (a page pasted in), none.
  function common(a, b) {
    const taken = [a.map(() => false), b.map(() => false)], w = b.length + 1;
    if (a.length * b.length > 1e6) return taken;
    const longest = new Uint16Array((a.length + 1) * w);
    for (let i = a.length - 1; i >= 0; i--) {
      for (let j = b.length - 1; j >= 0; j--) {
        longest[i * w + j] = a[i] === b[j] ? longest[i * w + w + j + 1] + 1
          : Math.max(longest[i * w + w + j], longest[i * w + j + 1]);
      }
    }
    for (let i = 0, j = 0; i < a.length && j < b.length;) {
      if (a[i] === b[j]) taken[0][i++] = taken[1][j++] = true;
      else if (longest[i * w + w + j] >= longest[i * w + j + 1]) i++;
      else j++;
    }
    return taken;
  }

  // What the check passes over is never marked (blanks, tildes, an end's
  // punctuation, an answer's brackets), nor what an optional part lacks.
  function differences(typed, answer) {
    const sides = [typed, answer].map((text, side) => {
      let depth = 0;
      // A letter goes with the marks after it (ｶﾞ, e and an accent), which
      // NFKC joins to it.
      const units = (text.match(/[\s\S][\p{M}ﾞﾟ]*/gu) ?? []).map((char) => {
        const key = fold(char), bracket = key === '(' || (key === ')' && depth > 0);
        depth += (key === '(') - (bracket && key === ')');
        return { char, key, optional: depth > 0 || bracket, kept: key.replace(kIgnored, '') && !(side && bracket) };
      });
      for (let i = units.length - 1; i >= 0 && (!units[i].kept || kEnd.test(units[i].key)); i--) {
        units[i].kept = false;
      }
      return units;
    });
    const kept = sides.map((units) => units.filter((unit) => unit.kept));
    common(...kept.map((units) => units.map((unit) => unit.key))).forEach((taken, side) =>
      kept[side].forEach((unit, k) => { unit.differs = !taken[k] && !(side && unit.optional); }));
    const [typedParts, expectedParts] = sides.map((units) => units.reduce((runs, { char, differs = false }) => {
      const last = runs[runs.length - 1];
      if (last && last.differs === differs) last.text += char;
      else runs.push({ text: char, differs });
      return runs;
    }, []));
    const count = sides.flat().filter((unit) => unit.differs).length;
    return { nearest: answer, typedParts, expectedParts, count };
  }

  // Typed as several answers, each must be one of the list's; then the
  // nearest is the list's whole text.
  function checkTyped(typed, expected) {
    const answers = acceptedAnswers(expected);
    const keys = answers.map((answer) => new Set([answer, ...readings(answer)].map(normalize)));
    const matchOf = (key) => answers.find((_, i) => keys[i].has(key));
    const found = acceptedAnswers(typed).map(normalize).filter(Boolean).map(matchOf);
    if (found.length && found.every(Boolean)) {
      const nearest = found.length > 1 ? String(expected).trim() : found[0];
      const alike = (text) => (text ? [{ text, differs: false }] : []);
      return { right: true, nearest, typedParts: alike(String(typed)), expectedParts: alike(nearest) };
    }
    const { nearest, typedParts, expectedParts } = (answers.length ? answers : [''])
      .map((answer) => differences(String(typed), answer)).reduce((a, b) => (b.count < a.count ? b : a));
    return { right: false, nearest, typedParts, expectedParts };
  }

  // Drawn in a seeded order of the list, stopping at three of the right
  // one's label; five of others are kept in case the label has too few.
  // Never a text holding one of the right text's answers, as "貸す" does
  // of "貸す、貸し出す": it would be right too.
  function pickChoices(entries, right, direction, seed) {
    const textOf = (entry) => String((direction === 'aw' ? entry.word : entry.answer) ?? '');
    const rightText = textOf(right);
    const barred = new Set([rightText, ...acceptedAnswers(rightText)].map(normalize));
    const picks = [];
    for (const entry of shuffle(entries, seed)) {
      const same = entry.label === right.label, text = textOf(entry);
      if (!same && picks.length >= 5) continue;
      const key = normalize(text), held = picks.find((pick) => pick.key === key);
      if (held) held.same ||= same;
      else if (key && ![text, ...acceptedAnswers(text)].some((part) => barred.has(normalize(part)))) {
        picks.push({ key, text, same });
      }
      if (picks.filter((pick) => pick.same).length === 3) break;
    }
    const others = picks.sort((a, b) => b.same - a.same).slice(0, 3).map((pick) => pick.text);
    const choices = shuffle([rightText, ...others], seed ^ 0x5bd1e995);
    return { choices, rightIndex: choices.indexOf(rightText) };
  }

  const answers = { acceptedAnswers, normalize, checkTyped, pickChoices };
  if (typeof module === 'object') module.exports = answers;
  else (globalThis.tangocho ??= {}).answers = answers;
})();
