#!/usr/bin/env bash
# The real program's cursor follows the scene under a pointer that rests:
# the hand over the binoculars in room 8 turns back into the arrow as soon
# as a click picks them up.
source "$(dirname "$0")/lib.sh"
cursor_shape=$3
start_display
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
cursor_is() { [ "$("$cursor_shape")" = "$1" ]; }
cursor_is_not() { [ "$("$cursor_shape")" != "$1" ]; }

click_at HUD 317 32 # ">>", to room 3
wait_for "Room3" is_visible Room3
click_at HUD 180 32 # "BACK", to room 7
wait_for "Room7" is_visible Room7
click_at Room7 180 420 # INTO, to room 8
wait_for "Room8" is_visible Room8

xdotool mousemove --window "$(window_id Room8)" 600 100 # the bare ground
arrow=$("$cursor_shape")
xdotool mousemove --window "$(window_id Room8)" 310 405
wait_for "the hand over the binoculars" cursor_is_not "$arrow"
xdotool click 1 # picked up; the pointer stays where it is
wait_for "the arrow where the binoculars were" cursor_is "$arrow"
echo "smoke: cursor passed"
