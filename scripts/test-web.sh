#!/usr/bin/env bash
# Builds the web edition (build-web/) and plays it in headless Chromium:
# tests/web/run.sh, with the desktop edition from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
[ -n "${SECTOR_NATIVE_BUILT:-}" ] || cmake --build build --target sector-one
bash tests/web/run.sh build-web/site build/sector-one
