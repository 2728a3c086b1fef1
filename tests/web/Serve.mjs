// A static file server for the page's folder on localhost, on a free port or the one given.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

export function serve(folder, port = 0) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://x').pathname;
    try {
      const file = normalize(path === '/' ? 'index.html' : path.slice(1));
      if (file.startsWith('..')) throw new Error('outside the folder');
      const body = readFileSync(join(folder, file));
      response.writeHead(200, { 'content-type': types[extname(path) || '.html'] || 'application/octet-stream' });
      response.end(body);
    } catch (e) {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

