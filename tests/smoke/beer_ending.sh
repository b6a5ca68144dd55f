#!/usr/bin/env bash
# The real program played to the beer ending with the mouse alone: the
# snack bar, a beer, a double-click on it, five messages, then the end.
source "$(dirname "$0")/lib.sh"
start_display
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done

drink_a_beer
for i in 1 2 3 4 5; do answer_message; done
expect_exit_status 0
echo "smoke: beer ending passed"
