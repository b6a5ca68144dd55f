#!/usr/bin/env bash
# The real program: its three windows appear, a HUD click walks to room 5,
# closing the HUD ends it with status 0.
source "$(dirname "$0")/lib.sh"
start_display
start_game "$1"

for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
[ "$(client_size "$(window_id HUD)")" = "368x66" ] || fail "HUD client size $(client_size "$(window_id HUD)")"
[ "$(client_size "$(window_id THINGS)")" = "129x390" ] || fail "THINGS client size"
[ "$(client_size "$(window_id Room1)")" = "688x453" ] || fail "Room1 client size"

# On the 1024 x 768 screen they were laid out for, at their stored places.
wait_for "the HUD at 346,626" is_at HUD 346,626
wait_for "THINGS at 887,172" is_at THINGS 887,172

click_at HUD 45 32 # "<<"
wait_for "Room5" is_visible Room5
wait_for "Room1 to hide" is_hidden Room1

wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
echo "smoke: start and quit passed"
