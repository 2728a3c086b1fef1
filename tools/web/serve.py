#!/usr/bin/env python3
"""Serves a folder of static files on localhost and prints its address.

Usage: serve.py FOLDER [PORT]. Port 0 (the default) takes a free one.
Only regular files inside the folder are served: a symbolic link that leads out of it, a
folder, a device or a pipe is answered 404, so serving the page never shows anything else.
"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def translate_path(self, path):
        # The file the address names with every link followed, and opened by that name, or
        # nothing when it is not a regular file inside the folder.
        wanted = super().translate_path(path)
        if os.path.isdir(wanted):
            wanted = os.path.join(wanted, "index.html")
        root = os.path.realpath(self.directory)
        real = os.path.realpath(wanted)
        if os.path.commonpath([root, real]) != root or not os.path.isfile(real):
            return None
        return real

    def send_head(self):
        if self.translate_path(self.path) is None:
            self.send_error(404, "File not found")
            return None
        return super().send_head()

    def list_directory(self, path):  # a folder's contents are nobody's business
        self.send_error(404, "File not found")
        return None

    def log_message(self, format, *args):  # the address is all a player needs to see
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError:  # the port is taken: any free one will do
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    with server:
        print(f"Merovantile Solitaire is served at http://127.0.0.1:{server.server_port}/",
              flush=True)
        print("Open it in a browser; stop the server with Ctrl+C.", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
