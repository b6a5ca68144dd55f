#!/usr/bin/env bash
# A Wayland desktop with XWayland (a headless compositor): with no platform
# chosen, the game runs on the X display the session offers, so its windows
# are X windows that it can place.
source "$(dirname "$0")/lib.sh"

start_xwayland_session
start_game "$1"
# The windows are X windows of the game: it did not go native Wayland.
for title in Room1 THINGS HUD; do wait_for "X window $title" is_visible "$title"; done
for title in Room1 THINGS HUD; do
    pid=$(xprop -id "$(window_id "$title")" _NET_WM_PID | sed -n 's/.* = //p')
    [ "$pid" = "$GAME_PID" ] || fail "$title belongs to process $pid, not the game ($GAME_PID)"
done

# Where the compositor shows a window: its view, less the 32-pixel shadow
# the compositor draws around each frame, is the frame's corner.
frame_in_compositor() {
    WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null |
        awk -v t="top-level window '$1'" 'index($0, t) {found=1; next}
            found && /position:/ {gsub(/[(),]/, " "); print $2 + 32 "," $3 + 32; exit}'
}
frame_is_at() { [ "$(frame_in_compositor "$1")" = "$2" ]; }
# The compositor tells no frame before a window is shown and heeds no move
# after: each window is made where the 1024 x 768 layout puts it, HUD and
# THINGS at their stored places, Room1 centred as far as it is known before
# it is shown (its client area; the compositor's frame adds a title bar).
wait_for "HUD at 346,626 (now $(frame_in_compositor HUD))" frame_is_at HUD 346,626
wait_for "THINGS at 887,172 (now $(frame_in_compositor THINGS))" frame_is_at THINGS 887,172
wait_for "Room1 at 168,157 (now $(frame_in_compositor Room1))" frame_is_at Room1 168,157
# This compositor offers no way for a client to close another's window;
# the game is stopped at the end like the other processes.
echo "smoke: wayland session passed"
