// The service worker that keeps the site for use offline once visited.
// The pages register it where browsers allow one (https, or a server on
// this machine), with the site's folder as its scope; never on file:.
//
// Installed, it keeps the files every page needs, the index and the
// sheets, and, for a site of at most 2,000 words, every word page; a page
// may ask it to keep more (the pages of a drill under way). Every request
// in its scope goes to the network first, so a site made again shows at
// the next visit, and what comes back is kept; with no network the kept
// copy answers, and a page never kept says so on a page of its own. Each
// site made keeps its files apart, under its version: a new version
// fetches them afresh and the last one's go.
//
// `offline` is the site's own, written by the program above this file
// with 'use strict': { version, files: [names], pageNumbers: the numbers
// of the word pages to keep, a blank between two, missing: the mark-up of
// the page that says one was not kept }.

const kCachePrefix = `tangocho ${self.registration.scope} `;
const kCacheName = kCachePrefix + offline.version;
const kPages = offline.pageNumbers.split(' ').filter(Boolean).map((number) => `word-${number}.html`);
const kAtOnce = 8;  // requests in flight while keeping files

// Fetches each of `names` that the cache lacks (all of them, `fresh`) and
// keeps what comes back whole; a name that fails is left for the next
// visit.
async function keep(names, fresh) {
  const cache = await caches.open(kCacheName);
  const queue = names.map((name) => new URL(name, self.registration.scope).href);
  const worker = async () => {
    for (let url = queue.shift(); url; url = queue.shift()) {
      if (!fresh && await cache.match(url)) continue;
      try {
        const response = await fetch(url, { cache: 'no-cache' });
        if (response.ok) await cache.put(url, response);
      } catch {
        // Offline or gone: not kept this time.
      }
    }
  };
  await Promise.all(Array.from({ length: kAtOnce }, worker));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keep([...offline.files, ...kPages], true).then(() => self.skipWaiting()));
});

// The last version's files go; the pages open now are this worker's.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The address of a request without its query, as the cache keeps it.
const keyOf = (request) => request.url.replace(/[?#].*$/s, '');

async function networkFirst(event) {
  const { request } = event;
  try {
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') {
      const copy = response.clone();
      event.waitUntil(caches.open(kCacheName).then((cache) => cache.put(keyOf(request), copy)));
    }
    return response;
  } catch (error) {
    const kept = await caches.open(kCacheName).then((cache) => cache.match(keyOf(request)));
    if (kept) return kept;
    if (request.mode !== 'navigate') throw error;
    return new Response(offline.missing, { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(networkFirst(event));
});

// A page asks for the word pages it will want next: { keep: [names] }.
self.addEventListener('message', (event) => {
  const names = event.data?.keep;
  if (!Array.isArray(names)) return;
  const ours = names.filter((name) => typeof name === 'string' && /^word--?\d+\.html$/.test(name));
  event.waitUntil(keep(ours, false));
});
