#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole suite
# there. Any finding, a leak included, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSECTOR_WERROR=ON -DSECTOR_SANITIZERS=address,undefined \
    -DSECTOR_BUILD_BENCH=OFF -DSECTOR_BUILD_TOOLS=OFF >/dev/null
source scripts/sanitizer-env.sh
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900
