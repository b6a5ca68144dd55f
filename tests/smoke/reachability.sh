#!/usr/bin/env bash
# No window of the real program can be lost: THINGS, which has no minimise
# box, comes straight back when the window manager minimises it anyway; a
# minimised HUD takes the game along and brings all of it back.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
hud=$(window_id HUD)
room=$(window_id Room1)
things=$(window_id THINGS)

xdotool windowminimize "$things"
# The window manager handles requests in order: once this move is done, it
# has minimised THINGS too.
wmctrl -i -r "$room" -e 0,40,40,-1,-1
wait_for "Room1 to move" is_at Room1 39,20
wait_for "THINGS back on screen" is_visible THINGS

xdotool windowminimize "$hud"
for title in HUD Room1 THINGS; do wait_for "$title minimised with the HUD" is_hidden "$title"; done
wmctrl -i -a "$hud" # restored, by the window list or a taskbar
for title in HUD Room1 THINGS; do wait_for "$title back with the HUD" is_visible "$title"; done

# Restoring any window of the game brings back the whole game.
xdotool windowminimize "$hud"
for title in HUD Room1 THINGS; do wait_for "$title minimised with the HUD" is_hidden "$title"; done
wmctrl -i -a "$room"
for title in HUD Room1 THINGS; do wait_for "$title back with Room1" is_visible "$title"; done

click_until "Room5" click_at HUD 45 32 is_visible Room5 # "<<": the HUD still works
echo "smoke: reachability passed"
