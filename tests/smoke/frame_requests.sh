#!/usr/bin/env bash
# Under a window manager that says it tells a window's frame in advance but
# never answers, the game asks once and then remembers: loading a game
# that puts back the places of all its hidden windows does not wait for
# each of them in turn.
source "$(dirname "$0")/lib.sh"
start_display
kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true
WM_PID=""
requests=$(mktemp)
seeds=$(mktemp -d)
trap 'rm -rf "$requests" "$seeds"; [ -z "${MANAGER_PID:-}" ] || kill "$MANAGER_PID"; cleanup' EXIT
"$(dirname "$2")/frame_requests" >"$requests" &
MANAGER_PID=$!
wait_for "the silent manager" grep -q listening "$requests"

# A fresh game saved with a place for every window.
"$(dirname "$1")/tools/save-seeds" "$seeds" >/dev/null
saved="$seeds/placed.json"
sed 's/{"visible": \(true\|false\)/{"visible": \1, "place": {"left": 40, "top": 30}/' "$seeds/escape-00.json" >"$saved"
[ "$(grep -c '"place"' "$saved")" -ge 20 ] || fail "the saved game has no places: $(head -c 300 "$saved")"
"$(dirname "$1")/tools/save-check" "$saved" >/dev/null || fail "the saved game with places does not load"

start_game "$1" "$saved"
wait_for "window HUD" is_visible HUD
# A click goes through once the game has started, the load and its windows'
# places done.
click_until "room 3" click_at HUD 317 32 is_visible Room3
asked=$(grep -c request "$requests" || true)
[ "$asked" -le 2 ] || fail "the game asked the silent manager $asked times"
kill -TERM "$GAME_PID"
expect_exit_status 0
echo "smoke: frame requests passed ($asked asked)"
