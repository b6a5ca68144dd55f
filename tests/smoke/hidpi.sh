#!/usr/bin/env bash
# The real program on a screen that scales by 2: every scene pixel is a
# uniform 2 x 2 block, the text the game draws is finer than that (drawn at
# device pixels), and a click lands on the scene pixel it is on, down to
# half a scene pixel.
source "$(dirname "$0")/lib.sh"
pixel_blocks=$2
start_display 2048x1536
export QT_SCALE_FACTOR=2
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
[ "$(client_size "$(window_id Room1)")" = "1376x906" ] || fail "Room1 client size $(client_size "$(window_id Room1)")"

shots=$(mktemp -d)
trap 'rm -rf "$shots"; cleanup' EXIT
# The game's own text: button captions.
import -window "$(window_id Room1)" "$shots/room1.png"
"$pixel_blocks" "$shots/room1.png" 2 72,200,75,25 280,344,75,25 600,344,75,25 || fail "Room1 at scale 2"
import -window "$(window_id HUD)" "$shots/hud.png"
"$pixel_blocks" "$shots/hud.png" 2 8,16,75,33 280,16,75,33 143,20,75,25 || fail "the HUD at scale 2"

# FRONT covers scene pixels 72..146 x 200..224, INTO 280..354 x 344..368.
click_at Room1 143 400 # device pixel 143 is half of scene pixel 71: beside FRONT
click_at Room1 709 737 # the last device pixel of INTO's last scene pixels
wait_for "Room16, through INTO" is_visible Room16
is_hidden Room2 || fail "the click beside FRONT went through it"
echo "smoke: hidpi passed"
