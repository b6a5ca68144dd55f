#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehavior-
# Sanitizer, coverage) into build-fuzz/ and runs each from its seeds: the
# 83 pictures for the picture decoder, saved games taken after every step
# of the three playthroughs for the saved-game loader. Both seeds come from
# build/, which scripts/build.sh makes.
#
#   scripts/fuzz.sh            a short fixed run of each, as ./test.sh does
#   scripts/fuzz.sh SECONDS    each for that long; what it learns stays in
#                              build-fuzz/corpus/ for the next run
#
# A crash, a leak, a hang (10 s on one input) or a single allocation above
# 64 MB fails the run; the input that shows it lands in build-fuzz/findings/.
#
# SECTOR_PICTURES_FROM names a build folder whose drawn pictures to take;
# SECTOR_BUILD_JOBS how many compilers to run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-}
bash scripts/install-deps.sh
[ -x build/tools/save-seeds ] || bash scripts/build.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DSECTOR_SANITIZERS=fuzzer-no-link,address,undefined -DSECTOR_BUILD_FUZZERS=ON \
    -DSECTOR_BUILD_TESTS=OFF -DSECTOR_BUILD_BENCH=OFF -DSECTOR_BUILD_TOOLS=OFF \
    -DSECTOR_PICTURES_FROM="${SECTOR_PICTURES_FROM:-}" >/dev/null
source scripts/sanitizer-env.sh
cmake --build build-fuzz --target bmp-fuzzer save-fuzzer ${SECTOR_BUILD_JOBS:+-j "$SECTOR_BUILD_JOBS"}

seeds=build-fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/bmp" "$seeds/save" build-fuzz/findings
cp build/assets/P*.bmp "$seeds/bmp/"
build/tools/save-seeds "$seeds/save" >/dev/null

# fuzz NAME SEED-FOLDER SHORT-RUNS
fuzz() {
    local name=$1 from=$2 runs=$3 corpus
    local limits=(-malloc_limit_mb=64 -rss_limit_mb=2048 -timeout=10 -seed=1 -print_final_stats=1
                  -artifact_prefix=build-fuzz/findings/"$name"-)
    if [ -n "$seconds" ]; then
        corpus=build-fuzz/corpus/$name
        mkdir -p "$corpus"
        limits+=(-max_total_time="$seconds")
    else
        # A fresh corpus each time, so a short run is the same run.
        corpus=$(mktemp -d)
        limits+=(-runs="$runs")
    fi
    local log status=0
    log=$(mktemp)
    "build-fuzz/fuzz/$name-fuzzer" "${limits[@]}" "$corpus" "$from" >"$log" 2>&1 || status=$?
    [ -n "$seconds" ] || rm -rf "$corpus"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "fuzz: $name FAILED (status $status); the input is in build-fuzz/findings/" >&2
        rm -f "$log"
        return 1
    fi
    echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), no finding"
    rm -f "$log"
}

fuzz bmp "$seeds/bmp" 4000
fuzz save "$seeds/save" 600
