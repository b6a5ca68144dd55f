#!/usr/bin/env bash
# The whole game in one window (--one-window): one window of the game and
# none of its own windows; a click on the HUD's >> drawn inside it walks to
# room 3 (the autosave says so); F11 fills the screen; closing the window
# ends the game with status 0.
source "$(dirname "$0")/lib.sh"
start_display 1280x1024
saves="$XDG_DATA_HOME/sector-one"
start_game "$1" --one-window
wait_for "the game's window" is_visible "Sector One"
for title in Room1 THINGS HUD; do is_hidden "$title" || fail "$title has a window of its own"; done
[ "$(client_size "$(window_id "Sector One")")" = "1024x768" ] || fail "client size $(client_size "$(window_id "Sector One")")"

# The game's own autosave, game-<when it began>.json, has it in room 3.
in_room3() {
    /usr/bin/python3 -c 'import glob, json, sys
sys.exit(0 if any(json.load(open(f))["windows"]["Room3"]["visible"]
                  for f in glob.glob(sys.argv[1] + "/game-*[0-9].json")) else 1)' "$saves"
}
# The HUD's >> on the 1024 x 768 layout: the HUD's client area at
# (346 + 4, 626 + 19), the button's middle at (280 + 37, 16 + 16) in it.
click_until "room 3" click_at "Sector One" 667 677 in_room3

full_screen() { [ "$(client_size "$(window_id "Sector One")")" = "1280x1024" ]; }
xdotool key --window "$(window_id "Sector One")" F11
wait_for "full screen" full_screen

wmctrl -i -c "$(window_id "Sector One")"
expect_exit_status 0
echo "smoke: one window passed"
