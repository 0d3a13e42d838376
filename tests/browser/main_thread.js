// The work a page costs its renderer's main thread, read from a Chromium
// performance trace: the time covered by its top-level tasks (each task
// once, however deeply others run inside it), as DevTools' Performance
// panel shows it. Input waits behind every such millisecond.
'use strict';

const kCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline',
                     'toplevel', 'blink.user_timing', 'loading'];
const kTopLevelTasks = new Set(['ThreadControllerImpl::RunTask', 'RunTask']);
const kLoadTail = 1e6;  // µs after the load event, for work the load left

// The trace events of what `act` makes `page` do.
async function traceOf(page, act) {
  const browser = page.context().browser();
  await browser.startTracing(page, { categories: kCategories });
  let failure = null;
  await act().catch((error) => { failure = error; });
  const trace = await browser.stopTracing();
  if (failure) throw failure;
  return JSON.parse(trace.toString()).traceEvents;
}

// The ids "pid:tid" of the renderer main threads in `events`.
function mainThreads(events) {
  return new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`));
}

// The top-level tasks of the thread of `where` (an event), in order.
const tasksOf = (events, where) => events
  .filter((e) => e.ph === 'X' && kTopLevelTasks.has(e.name) && e.pid === where.pid &&
                 e.tid === where.tid)
  .sort((a, b) => a.ts - b.ts);

// The ms that top-level tasks of the thread of `where` cover between the
// µs `from` and `to`.
function busyTime(events, where, from, to) {
  const tasks = tasksOf(events, where).filter((e) => e.ts + e.dur > from && e.ts < to);
  let busy = 0;
  let until = from;
  for (const task of tasks) {
    const end = Math.min(task.ts + task.dur, to);
    const begin = Math.max(task.ts, until);
    if (end > begin) busy += end - begin;
    until = Math.max(until, end);
  }
  return busy / 1000;
}

// The main-thread work of loading `url` in `page`: from the navigation's
// start to 1 s after its load event, in ms.
async function loadWork(page, url) {
  const events = await traceOf(page, async () => {
    await page.goto(url, { waitUntil: 'load', timeout: 600000 });
    await page.waitForTimeout(kLoadTail / 1000 + 100);
  });
  const threads = mainThreads(events);
  const start = events.find((e) => e.name === 'navigationStart' && threads.has(`${e.pid}:${e.tid}`) &&
                                   e.args?.data?.documentLoaderURL === url);
  if (!start) throw new Error(`no navigation to ${url} in the trace`);
  const load = events.find((e) => e.name === 'loadEventEnd' && e.pid === start.pid &&
                                  e.ts >= start.ts);
  if (!load) throw new Error(`no load event of ${url} in the trace`);
  return busyTime(events, start, start.ts, load.ts + kLoadTail);
}

// What `press` (a key pressed into the focused page) costs: `work`, the
// main-thread work from the task that takes the key to `settle` ms after
// it, when the frame that shows its effect is long drawn; and `frame`, the
// time from the key to that frame on the screen, as the browser's event
// timing measures an interaction's (the longest of its key events'). In ms.
async function keyWork(page, press, settle = 300) {
  const events = await traceOf(page, async () => {
    await press();
    await page.waitForTimeout(settle);
  });
  const threads = mainThreads(events);
  const key = events.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'keydown' &&
                                 threads.has(`${e.pid}:${e.tid}`));
  if (!key) throw new Error('no keydown in the trace');
  const task = tasksOf(events, key).find((e) => e.ts <= key.ts && key.ts <= e.ts + e.dur);
  const from = task?.ts ?? key.ts;
  const timings = events.filter((e) => e.name === 'EventTiming' && e.ph === 'b' &&
                                       e.pid === key.pid && e.args?.data?.duration !== undefined);
  const keyTimings = timings.filter((e) => ['keydown', 'keypress', 'input', 'keyup'].includes(e.args.data.type));
  if (!keyTimings.length) throw new Error('no event timing of the key in the trace');
  return {
    work: busyTime(events, key, from, from + settle * 1000),
    frame: Math.max(...keyTimings.map((e) => e.args.data.duration)),
  };
}

const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

module.exports = { loadWork, keyWork, median };
