// The modern index as tangocho wrote it before its rows were plain blocks
// in lists of a hundred, kept to measure today's against: every row a
// grid of its own, all in one list, laid out whole as the page opens.
// style.css beside this file is the style sheet of that time, as it stood;
// the page is made here, in the mark-up the program wrote then.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const kScripts = ['drill_texts.js', 'drill_fragment.js', 'drill_schedule.js', 'drill_storage.js',
                  'drill_page.js', 'drill_index.js', 'drill_word.js'];

// Writes that index of `entries` ([number text, word, answer, label], plain
// text with nothing to escape; words in English, labels in Japanese) and
// its style sheet into `dir`; returns the index's path.
function writeGridIndex(dir, title, entries) {
  const rows = entries.map(([number, word, , label]) =>
    `<li data-number="${number}" data-word="${word}" data-label="${label}">` +
    `<a href="word-${number}.html">${number} <b lang="en">${word}</b> ` +
    `<small lang="ja">${label}</small></a></li>\n`).join('');
  const page = '\ufeff<!doctype html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
    '<meta name="generator" content="tangocho">\n' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    `<title>${title}</title>\n<link rel="stylesheet" href="style.css">\n` +
    kScripts.map((name) => `<script src="${name}" defer></script>\n`).join('') +
    `</head>\n<body class="idx" data-page="index" data-title="${title}">\n` +
    `<header>\n<h1>${title}</h1>\n<p>${entries.length} words</p>\n` +
    '<nav><a href="print.html">Print</a> <a href="test.html">Test sheet</a></nav>\n' +
    `</header>\n<main>\n<ul>\n${rows}</ul>\n</main>\n</body>\n</html>\n`;
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'index.html'), page);
  fs.writeFileSync(path.join(dir, 'style.css'),
                   '\ufeff' + fs.readFileSync(path.join(__dirname, 'style.css'), 'utf8'));
  return path.join(dir, 'index.html');
}

module.exports = { writeGridIndex };
