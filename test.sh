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
#
# The first build draws the pictures; the other three take them from it and
# run side by side with the first suite and the web edition's, each
# reported once it is done.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh
export SECTOR_PICTURES_FROM="$PWD/build"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# run NAME COMPILERS COMMAND...: in the background, into NAME's log.
run() {
    local name=$1 compilers=$2
    shift 2
    # The status is written whatever the job's outcome: under set -e the
    # subshell would otherwise leave before writing it.
    (
        status=0
        SECTOR_BUILD_JOBS=$compilers "$@" >"$logs/$name.log" 2>&1 || status=$?
        echo "$status" >"$logs/$name.status"
    ) &
}
# The three builds share the compilers one build alone would run, so the
# machine holds no more of them at once than before.
cores=$(nproc)
run tests 1 ctest --test-dir build --output-on-failure -j "$cores" --timeout 600
run sanitized $((cores / 2 + 1)) bash scripts/test-sanitized.sh
run release $((cores / 3 + 1)) bash scripts/build-release.sh
run fuzz $((cores / 6 + 1)) bash scripts/fuzz.sh
run web $((cores / 6 + 1)) env SECTOR_NATIVE_BUILT=1 bash scripts/test-web.sh
wait

failed=()
for name in tests sanitized release fuzz web; do
    cat "$logs/$name.log"
    [ "$(cat "$logs/$name.status")" = 0 ] || failed+=("$name")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "./test.sh: FAILED: ${failed[*]}" >&2
    exit 1
fi
