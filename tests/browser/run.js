// Runs the browser tests, every *.test.js file here, under Node's own test
// runner. Exits 77, which CTest reads as skipped, where there is no
// Chromium to drive; fails where playwright-core is not installed.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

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

const tests = fs.readdirSync(__dirname)
  .filter((name) => name.endsWith('.test.js'))
  .sort()
  .map((name) => path.join(__dirname, name));
const run = spawnSync(process.execPath,
                      ['--test', '--test-reporter=tap', ...tests],
                      { stdio: 'inherit' });
process.exit(run.status ?? 1);
