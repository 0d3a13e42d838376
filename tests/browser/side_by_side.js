// Tests of a file that run side by side, each on a page of its own:
// describe() and it() as node:test has them, but a group's tests all
// start at once, and at most kConcurrency test bodies of the whole file
// run at a time, however the groups nest. (node:test's own `concurrency`
// bounds each group's tests apart, so groups side by side would multiply
// it.) A group whose tests share a page, or follow each other's state,
// says `{ concurrency: 1 }`. A check that holds a time (a bound on a wait,
// main-thread work) does not belong here: such a test stays in a group of
// node:test's own, after the groups that run side by side.
'use strict';

const os = require('node:os');
const test = require('node:test');

// CTest runs two browser test files at once, so each takes about half the
// machine's cores: Chromium's renderers, one for each page, do the work,
// and more pages than cores only make them wait for each other. A machine
// of 2 or 3 cores runs a file's tests one at a time, as they ran before.
// TANGOCHO_BROWSER_CONCURRENCY sets it by hand (1 to read a failing
// file's tests one after another).
function concurrencyBound() {
  const chosen = Number.parseInt(process.env.TANGOCHO_BROWSER_CONCURRENCY ?? '', 10);
  if (chosen >= 1) return chosen;
  // availableParallelism() came in Node 18.14.
  const cores = os.availableParallelism?.() ?? os.cpus().length;
  return Math.max(1, Math.floor(cores / 2));
}
const kConcurrency = concurrencyBound();

// The test bodies running, and those waiting for one to end, first come
// first served (the order the file declares them in).
let running = 0;
const waiting = [];

async function takeSlot() {
  if (running < kConcurrency) {
    running += 1;
    return;
  }
  await new Promise((resolve) => waiting.push(resolve));  // handed over
}

function freeSlot() {
  const next = waiting.shift();
  if (next) next();
  else running -= 1;
}

// node:test's (name, [options,] fn) arguments as [name, options, fn].
function split(name, options, fn) {
  return typeof options === 'function' ? [name, {}, options] : [name, options ?? {}, fn];
}

function describe(...args) {
  const [name, options, fn] = split(...args);
  return test.describe(name, { concurrency: true, ...options }, fn);
}

function it(...args) {
  const [name, options, fn] = split(...args);
  return test.it(name, options, async (t) => {
    await takeSlot();
    try {
      return await fn(t);
    } finally {
      freeSlot();
    }
  });
}

module.exports = { kConcurrency, describe, it };
