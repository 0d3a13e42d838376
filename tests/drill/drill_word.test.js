// drill_word.js's own functions under Node's test runner: the voice for
// Say, the keys of a word page and what its links carry on. The browser tests drive the rest
// through the word pages.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const assets = path.join(__dirname, '..', '..', 'src', 'pages', 'assets');
const word = require(path.join(assets, 'drill_word.js'));
const fragment = require(path.join(assets, 'drill_fragment.js'));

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
      assert.equal(word.pickVoice(voices, lang)?.name ?? null, name, lang);
    }
    assert.equal(word.pickVoice([voices[0]], 'en').name, 'remote en');
    assert.equal(word.pickVoice([], 'en'), null);
  });
});

describe('keys on a word page', () => {
  const key = (k, more = {}) => ({ key: k, ctrlKey: false, altKey: false, metaKey: false,
                                   isComposing: false, repeat: false, ...more });
  it('does what the keys table says, and leaves the rest to the browser', () => {
    for (const [event, where, action] of [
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
      assert.equal(word.keyAction(event, where), action, `${event.key} ${where}`);
    }
  });
});

describe('what a link carries on', () => {
  it('carries the drill and what is known of storage, either alone, or nothing', () => {
    const drill = fragment.readDrill('#o=1-3&s=a&m=x');
    assert.equal(word.writeFragment(drill, 'told'), 'o=1-3&s=a&m=x&unsaved=told');
    assert.equal(word.writeFragment(null, 'tell'), 'unsaved=tell');
    assert.equal(word.writeFragment(drill, ''), 'o=1-3&s=a&m=x');
    assert.equal(word.writeFragment(null, ''), '');
  });
});
