#!/usr/bin/env bash
# Builds the web edition into build-web/ (the page in build-web/site/). The
# pictures, the translation tables and the fonts' letters come from the
# native build in build/, whose makers run first (unless
# SECTOR_NATIVE_BUILT says build/ is built already).
# SECTOR_BUILD_JOBS: how many compilers to run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ -z "${SECTOR_NATIVE_BUILT:-}" ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSECTOR_WERROR=ON >/dev/null
    cmake --build build --target pictures_apart text_tables glyph_tables
fi
# Debian's emscripten finds its JavaScript modules there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSECTOR_WERROR=ON \
    -DSECTOR_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build-web ${SECTOR_BUILD_JOBS:+-j "$SECTOR_BUILD_JOBS"}
