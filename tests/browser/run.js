// Runs one browser test file, named on the command line, under Node's own
// test runner; CTest runs each file as a test of its own, side by side.
// Exits 77, which CTest reads as skipped, where there is no Chromium to
// drive; fails where playwright-core is not installed.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const file = process.argv[2];
if (!file || !file.endsWith('.test.js')) {
  console.error('usage: node run.js NAME.test.js');
  process.exit(2);
}
try {
  require.resolve('playwright-core');
} catch {
  console.error('playwright-core is not installed: run `npm ci` in ' +
                `${__dirname} (CTest installs it into the build tree)`);
  process.exit(1);
}
const { kChromium } = require('./site_walk.js');
if (!fs.existsSync(kChromium)) {
  console.log(`skipped: no ${kChromium} on this system`);
  process.exit(77);
}

const run = spawnSync(process.execPath,
                      ['--test', '--test-reporter=tap', path.join(__dirname, file)],
                      { stdio: 'inherit' });
process.exit(run.status ?? 1);
