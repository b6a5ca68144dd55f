#!/usr/bin/env bash
# Builds the game as a packager would, into build-release/: a Release build
# with Debian's default hardening flags (dpkg-buildflags), tests included so
# they compile there too (they run in build/ and build-asan/). Warnings are
# errors here as well, so the code stays clean under those flags.
#
# SECTOR_PICTURES_FROM names a build folder whose drawn pictures to take;
# SECTOR_BUILD_JOBS how many compilers to run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSECTOR_WERROR=ON -DSECTOR_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DSECTOR_PICTURES_FROM="${SECTOR_PICTURES_FROM:-}" >/dev/null
cmake --build build-release ${SECTOR_BUILD_JOBS:+-j "$SECTOR_BUILD_JOBS"}
