#!/usr/bin/env bash
# The real program never loses a game under way: a plain start keeps the
# last game's own file; a signal at the start-up box writes nothing the
# game would refuse; a pipe in place of a saved game neither freezes the
# game nor keeps it from ending; and a failing autosave on SIGTERM shows no
# box, says why on standard error and in the exit status.
source "$(dirname "$0")/lib.sh"
start_display
saves="$XDG_DATA_HOME/sector-one"
errors=$(mktemp)
home=$XDG_DATA_HOME
second=""
trap 'rm -f "$errors"; [ -z "$second" ] || kill "$second" 2>/dev/null; XDG_DATA_HOME=$home; cleanup' EXIT

# A plain start is a new game, beside the one under way.
start_game "$1"
wait_for "window HUD" is_visible HUD
click_at HUD 317 32 # ">>": room 1 to room 3
wait_for "the first game's autosave" has_autosave
first=$(last_autosave)
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
kept=$(cat "$first")
start_game "$1"
wait_for "window HUD" is_visible HUD
is_hidden Room3 || fail "a plain start went on with the last game"
click_at HUD 45 32 # "<<": room 1 to room 5
wait_for "Room5" is_visible Room5
wait_for "the second game's autosave" test "$(last_autosave)" != "$first"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
[ "$(cat "$first")" = "$kept" ] || fail "a plain start wrote over the last game"
start_game "$1" --continue
wait_for "the game played last" is_visible Room5
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0

# SIGTERM at the box that says a file could not be loaded.
empty=$(mktemp --suffix=.json)
start_game "$1" "$empty"
wait_for "the box about the empty file" is_visible "$BOX_TITLE"
kill -TERM "$GAME_PID"
expect_exit_status 0
rm -f "$empty"
all_saves_load "$1" || fail "a signal at the start-up box wrote a save the game refuses"

# A pipe never freezes the game: named on the command line, as the newest
# game for --continue, and as the quick slot for F9.
fifo=$(mktemp -u --suffix=.json)
mkfifo "$fifo"
start_game "$1" "$fifo"
answer_message
wait_for "window HUD after the pipe" is_visible HUD
kill -TERM "$GAME_PID"
expect_exit_status 0
[ -p "$fifo" ] || fail "the pipe named on the command line is gone"
rm -f "$fifo"
mkfifo "$saves/game-2099-01-01-000000.json"
start_game "$1" --continue
answer_message
wait_for "a new game after the pipe" is_visible Room1
mkfifo "$saves/quicksave.json"
xdotool key --window "$(window_id Room1)" F9
answer_message
kill -TERM "$GAME_PID"
expect_exit_status 0
[ -n "$(find "$saves" -maxdepth 1 -type p -name 'game-2099-01-01-000000*')" ] || fail "the pipe among the games is gone"
[ -p "$saves/quicksave.json" ] || fail "the pipe in the quick slot is gone"

# Two copies of the game at once, told to stop together (a logout): each
# ends with status 0, having saved what it could, and every save loads.
two_huds() { [ "$(xdotool search --onlyvisible --name '^HUD$' 2>/dev/null | wc -l)" -eq 2 ]; }
start_game "$1" --continue
wait_for "the first copy" is_visible HUD
env -u QT_QPA_PLATFORM "$1" --continue &
second=$!
wait_for "the second copy" two_huds
for id in $(xdotool search --onlyvisible --name '^HUD$'); do
    xdotool mousemove --window "$id" 317 32 click 1 # ">>" in each
done
kill -TERM "$GAME_PID" "$second"
for pid in "$GAME_PID" "$second"; do
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "a copy stopped with status $status"
done
GAME_PID="" second=""
wait_for "the copies' windows to go" no_game_windows
all_saves_load "$1" || fail "two copies at once left a save that does not load"

# The autosave cannot be written (a file stands where the data folder
# should be): SIGTERM ends the game at once, with no box, saying why.
export XDG_DATA_HOME=$XDG_DATA_HOME/blocked
mkdir -p "$XDG_DATA_HOME"
echo "not a folder" >"$XDG_DATA_HOME/sector-one"
env -u QT_QPA_PLATFORM "$1" 2>"$errors" &
GAME_PID=$!
wait_for "window HUD" is_visible HUD
click_at HUD 317 32 # ">>": the autosave fails, and the player is told once
answer_message
kill -TERM "$GAME_PID"
expect_exit_status 3
grep -q "Автосохранение не удалось" "$errors" || fail "the failure was not said on standard error: $(cat "$errors")"
[ "$(cat "$XDG_DATA_HOME/sector-one")" = "not a folder" ] || fail "the file in the way was written over"
echo "smoke: never lost passed"
