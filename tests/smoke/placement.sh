#!/usr/bin/env bash
# The real program on the screen it was laid out for: the room's outer
# frame is centred, and no two of the three windows overlap at start.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done

wait_for "the Room1 frame centred on the screen" centred_on_screen Room1
wait_for "the HUD at 346,626" is_at HUD 346,626
wait_for "THINGS at 887,172" is_at THINGS 887,172
frames_apart Room1 HUD || fail "Room1 $(frame_rect "$(window_id Room1)") overlaps the HUD $(frame_rect "$(window_id HUD)")"
frames_apart Room1 THINGS || fail "Room1 overlaps THINGS $(frame_rect "$(window_id THINGS)")"
frames_apart HUD THINGS || fail "the HUD overlaps THINGS"

# A room shown later is centred the same way, by its own frame.
click_at Room1 109 212 # FRONT
wait_for "Room2" is_visible Room2
wait_for "the Room2 frame centred on the screen" centred_on_screen Room2
echo "smoke: placement passed"
