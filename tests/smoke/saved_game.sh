#!/usr/bin/env bash
# The real program saves as it is played: leaving a room writes the game's
# autosave, F5 the quick save; --continue and a FILE start from them, and
# after an ending --continue starts a new game.
source "$(dirname "$0")/lib.sh"
start_display
saves="$XDG_DATA_HOME/sector-one"

start_game "$1"
wait_for "window HUD" is_visible HUD
wait_for "window Room1" is_visible Room1
click_at HUD 317 32 # ">>": room 1 to room 3
wait_for "Room3" is_visible Room3
wait_for "the autosave" has_autosave
xdotool key --window "$(window_id Room3)" F5
answer_message
[ -s "$saves/quicksave.json" ] || fail "F5 wrote no quick save"
click_at HUD 180 32 # "BACK": room 3 to room 7
wait_for "Room7" is_visible Room7
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
no_temporary_files || fail "a temporary file was left behind"

start_game "$1" --continue
wait_for "Room7 resumed" is_visible Room7
is_hidden Room1 || fail "--continue showed room 1 as well"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0

start_game "$1" "$saves/quicksave.json"
wait_for "Room3 from the quick save" is_visible Room3
is_hidden Room1 || fail "the saved game showed room 1 as well"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
start_game "$1" --continue # closing the HUD saved the game begun from the file
wait_for "Room3 resumed" is_visible Room3
click_at HUD 45 32 # "<<": room 3 to room 1
wait_for "Room1" is_visible Room1
drink_a_beer
for i in 1 2 3 4 5; do answer_message; done
expect_exit_status 0
ls "$saves"/game-*.ended.json >/dev/null 2>&1 || fail "the ended game was not kept as ended"

start_game "$1" --continue
wait_for "a new game in Room1" is_visible Room1
is_hidden Room18 || fail "--continue after the ending went back to the snack bar"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
all_saves_load "$1" || fail "a save in the data folder does not load"
echo "smoke: saved game passed"
