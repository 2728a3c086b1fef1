#!/usr/bin/env python3
"""Finishes the page's folder after the program is linked: the web app's icons (drawn by the
program's own icon tool, run under node), its manifest, its service worker with the list of
files it keeps, and index.html asking for this version's files.

Usage: finish-page.py PAGE_DIR PAGE_SOURCE_DIR ICON_TOOL_JS
"""
import hashlib
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

NAME = "Merovantile Solitaire"
SHORT_NAME = "Merovantile"
TABLE_GREEN = "#008000"  # the table's colour, behind the page while it starts
ICON_SIZES = (192, 512)
# The game, and Analyse Game's worker, which the page loads only when a game is analysed but
# keeps with the rest for playing offline.
PROGRAM_FILES = ("merovantile.js", "merovantile.wasm",
                 "merovantile-analysis.js", "merovantile-analysis.wasm")


def png(width, height, rgba):
    """An 8-bit RGBA PNG, compressed as hard as zlib can."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    stride = width * 4
    rows = b"".join(b"\0" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon(tool, size):
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "icon.rgba")
        subprocess.run(["node", tool, str(size), raw], check=True)
        with open(raw, "rb") as f:
            rgba = f.read()
    if len(rgba) != size * size * 4:
        sys.exit(f"finish-page: the icon tool gave {len(rgba)} bytes for {size} x {size}")
    return png(size, size, rgba)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    page, source, tool = sys.argv[1:4]
    icons = {f"icon-{size}.png": icon(tool, size) for size in ICON_SIZES}
    for name, data in icons.items():
        write(os.path.join(page, name), data)
    manifest = {
        "name": NAME,
        "short_name": SHORT_NAME,
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "theme_color": TABLE_GREEN,
        "background_color": TABLE_GREEN,
        "icons": [{"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"}
                  for name, size in zip(icons, ICON_SIZES)],
    }
    write(os.path.join(page, "manifest.webmanifest"),
          (json.dumps(manifest, indent=1) + "\n").encode())

    # The version names every byte the page is made of.
    with open(os.path.join(source, "index.html"), "rb") as f:
        index_template = f.read()
    with open(os.path.join(source, "ServiceWorker.js"), "rb") as f:
        worker = f.read()
    digest = hashlib.sha256()
    for name in (*PROGRAM_FILES, "manifest.webmanifest", *icons):
        with open(os.path.join(page, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    digest.update(index_template + worker)
    version = digest.hexdigest()[:16]

    write(os.path.join(page, "index.html"), index_template.replace(b"@PAGE_VERSION@", version.encode()))
    # Each file with the digest of its bytes: the worker keeps a version only when every file
    # it was served is the one built (not a file of another version from a server caught
    # half-way through an update).
    files = []
    for name, address in (("index.html", "index.html"),
                          *((name, f"{name}?v={version}") for name in PROGRAM_FILES),
                          ("manifest.webmanifest", "manifest.webmanifest"),
                          *((name, name) for name in icons)):
        with open(os.path.join(page, name), "rb") as f:
            files.append({"url": address, "sha256": hashlib.sha256(f.read()).hexdigest()})
    write(os.path.join(page, "sw.js"),
          f"const PageVersion = '{version}';\nconst PageFiles = {json.dumps(files, indent=1)};\n"
          .encode() + worker)


if __name__ == "__main__":
    main()
