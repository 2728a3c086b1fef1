// The page's service worker: every file of one version of the page is kept in a cache of its
// own on the first visit, so the game starts without a network. A new version is fetched
// whole while the old one plays and is used from the next load on. The page asks for its
// script and program with the version in their addresses, and they are answered only from
// that version's cache, so a page never runs on a mix of two versions.
//
// The page's build puts the version and the list of files, each with the SHA-256 digest of
// its bytes, in front of this script: a version is kept only when every file is the one built.
'use strict';

const CachePrefix = 'merovantile-';
const Current = CachePrefix + PageVersion;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Current);
    try {
      await Promise.all(PageFiles.map(async ({ url, sha256 }) => {
        const answer = await fetch(new Request(url, { cache: 'reload' }));
        if (!answer.ok) throw new Error(`${url}: ${answer.status}`);
        const digest = await crypto.subtle.digest('SHA-256', await answer.clone().arrayBuffer());
        const hex = [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
        if (hex !== sha256) throw new Error(`${url}: not the file of version ${PageVersion}`);
        await cache.put(url, answer);
      }));
    } catch (error) {
      await caches.delete(Current); // all of a version or nothing
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  // The version before stays a while for a page that was still loading from it.
  event.waitUntil((async () => {
    const ours = (await caches.keys()).filter((name) => name.startsWith(CachePrefix));
    const kept = new Set([Current, ...ours.filter((name) => name !== Current).slice(-1)]);
    await Promise.all(ours.filter((name) => !kept.has(name)).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const version = new URL(request.url).searchParams.get('v');
    if (version !== null) {
      // A file of one version: from that version's cache, or not at all.
      const kept = await caches.match(request, { cacheName: CachePrefix + version });
      if (kept) return kept;
      return version === PageVersion ? fetch(request) : Response.error();
    }
    const cache = await caches.open(Current);
    const file = request.mode === 'navigate' ? 'index.html' : request;
    return (await cache.match(file, { ignoreSearch: true })) || fetch(request);
  })());
});
