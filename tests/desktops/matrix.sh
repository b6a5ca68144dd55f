#!/usr/bin/env bash
# The desktop matrix: matrix.sh GAME [DESKTOP...]. The same short walk
# (walk.sh) under every desktop at 1024 x 768 and 640 x 480 (sizes_of), each in a
# private D-Bus session with a HOME of its own, several at once. Prints a
# table of the results (desktop, what differs) and fails if any walk found
# a promise broken. With MATRIX_SHOTS set to a folder, a picture of THINGS
# under each desktop goes there.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1") && [ -x "$game" ] || {
    echo "matrix.sh: no game at $1" >&2
    exit 2
}
shift
source "$here/desktop.sh"
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=("${DESKTOPS[@]}")

results=$(mktemp -d)
# MATRIX_KEEP set keeps every walk's log (WALK_TRACE set traces each step).
if [ -n "${MATRIX_KEEP:-}" ]; then echo "the walks' logs: $results"; else trap 'rm -rf "$results"' EXIT; fi
# A desktop takes a core or two while it starts; the walks mostly wait, so
# even a small machine runs four at once, and no more than eight (each
# desktop with its X server and the game holds a few hundred MB).
cores=$(nproc)
jobs=${MATRIX_JOBS:-$((cores / 2 < 4 ? 4 : cores / 2 > 8 ? 8 : cores / 2))}
# One walk takes some ten seconds on a quiet machine; cut short, its log
# shows how far it came.
walk_bound=${MATRIX_WALK_BOUND:-150}

run_walk() {
    local desktop=$1 size=$2 out=$results/$1-$2
    local home runtime
    home=$(mktemp -d)
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    HOME=$home XDG_RUNTIME_DIR=$runtime WALK_SHOTS=${MATRIX_SHOTS:-} timeout "$walk_bound" dbus-run-session -- \
        bash ${WALK_TRACE:+-x} "$here/walk.sh" "$desktop" "$size" "$game" >"$out.log" 2>&1
    echo $? >"$out.status"
    rm -rf "$home" "$runtime"
}

for desktop in "${desktops[@]}"; do
    for size in $(sizes_of "$desktop"); do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
        run_walk "$desktop" "$size" &
    done
done
wait

failed=0
echo "| desktop | works / what differs |"
echo "|---|---|"
for desktop in "${desktops[@]}"; do
    notes=""
    # What the manager says it does not do, the same at every size.
    said=$(cat "$results/$desktop"-*.log 2>/dev/null | sed -n 's/^NOTE: //p' | sort -u | paste -sd ';' - | sed 's/;/; /g')
    for size in $(sizes_of "$desktop"); do
        out=$results/$desktop-$size
        status=$(cat "$out.status" 2>/dev/null || echo 1)
        if [ "$status" != 0 ]; then
            failed=1
            found=$(sed -n 's/^PROBLEM: //p; s/^FAIL: //p' "$out.log" | paste -sd ';' -)
            [ -n "$found" ] || found="ended with status $status"
            [ "$status" != 124 ] || found+=" (cut short after ${walk_bound}s at: $(sed -n 's/^STEP: //p' "$out.log" | tail -n 1))"
            notes+="${notes:+; }at $size: $found"
        fi
    done
    [ -z "$said" ] || notes="$said${notes:+; $notes}"
    echo "| $(desktop_label "$desktop") | ${notes:-works} |"
done
if [ $failed -ne 0 ]; then
    for log in "$results"/*.log; do
        grep -q "walk: passed" "$log" && continue
        echo "--- $(basename "$log" .log)"
        grep -v "dbus-daemon" "$log" | tail -n 40
    done
fi
[ $failed -eq 0 ] && echo "desktop matrix: passed"
exit $failed
