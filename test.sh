#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, host and
# the smoke tests of the real program under Xvfb), then the benchmark once.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
