#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole suite
# there. Any finding, a leak included, fails the run. At -O1, as the
# sanitizers advise: the checks are the same and it compiles much faster.
#
# SECTOR_PICTURES_FROM names a build folder whose drawn pictures to take;
# SECTOR_BUILD_JOBS how many compilers to run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSECTOR_WERROR=ON -DSECTOR_SANITIZERS=address,undefined \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DSECTOR_BUILD_BENCH=OFF -DSECTOR_BUILD_TOOLS=OFF -DSECTOR_PICTURES_FROM="${SECTOR_PICTURES_FROM:-}" >/dev/null
source scripts/sanitizer-env.sh
cmake --build build-asan ${SECTOR_BUILD_JOBS:+-j "$SECTOR_BUILD_JOBS"}
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900
