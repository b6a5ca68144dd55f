#!/usr/bin/env bash
# The real program on a screen too small for its layout: every window stays
# wholly on screen, the HUD and THINGS stay above the rooms, so a room that
# a passage opens never buries them, and a message box stays above them all.
source "$(dirname "$0")/lib.sh"
start_display 640x480
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
for title in HUD THINGS; do wait_for "$title wholly on screen" on_screen "$title"; done

click_at Room1 109 212 # FRONT, to room 2
wait_for "Room2" is_visible Room2
click_at Room2 600 60  # a click on the room raises it
for title in HUD THINGS; do wait_for "$title above Room2" above "$title" Room2; done

click_at HUD 180 32 # "BACK", to room 6: the HUD takes the click
wait_for "Room6" is_visible Room6
wait_for "Room2 to hide" is_hidden Room2
for title in HUD THINGS; do wait_for "$title above Room6" above "$title" Room6; done
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0

start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
drink_a_beer # the first of five messages
for title in HUD THINGS; do wait_for "the message box above $title" above "$BOX_TITLE" "$title"; done
for i in 1 2 3 4 5; do answer_message; done
expect_exit_status 0
echo "smoke: small screen passed"
