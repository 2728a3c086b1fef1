#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: the page (index.html,
# merovantile.js, merovantile.wasm) in build/web/page, and the script driver for node in
# build/web/src/app/merovantile-script.js. Usage: tools/web/build-page.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/web}
# Debian's emscripten runs its JavaScript optimiser with node, which finds Debian's own
# packages (acorn) only here when node itself does not come from Debian.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_TESTS=OFF \
    -DMERO_SDL=OFF >/dev/null
cmake --build "$build" --target merovantile-web merovantile-script
