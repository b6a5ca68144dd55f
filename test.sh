#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the platform layer
# and the game on the headless host, the Qt host off screen, and smoke tests
# of the real program under Xvfb. Then the whole suite again, built with
# the address and undefined-behaviour sanitizers in build-asan/, and a
# build as packagers make it (Release, Debian's hardening flags) in
# build-release/, compiled but not run again. A short run of each fuzz
# target (clang, in build-fuzz/). Last, the web edition built into
# build-web/ and played in headless Chromium.
# The benchmark: build/bench/render_bench.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
bash scripts/test-sanitized.sh
bash scripts/build-release.sh
bash scripts/fuzz.sh
bash scripts/test-web.sh
