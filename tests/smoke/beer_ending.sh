#!/usr/bin/env bash
# The real program played to the beer ending with the mouse alone: the
# snack bar, a beer, a double-click on it, five messages, then the end.
source "$(dirname "$0")/lib.sh"
start_display
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done

click_at Room1 109 212 # FRONT
wait_for "Room2" is_visible Room2
click_at Room2 341 356 # INTO, the snack bar
wait_for "Room18" is_visible Room18
click_at Room18 72 188 # a beer
double_click_at THINGS 89 41 # slot 2
for i in 1 2 3 4 5; do answer_message; done
expect_exit_status 0
echo "smoke: beer ending passed"
