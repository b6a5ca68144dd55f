#!/usr/bin/env bash
# Under the compositor's X window manager, which takes a window's place from
# where the window is as it asks to be mapped, the game sends none of its
# windows a configure before the map: the manager answers one by moving the
# window into its own corner, and a window moved there before the map stays
# there. Checked in the manager's account of what reaches it, which keeps
# the order of the game's requests, however busy the machine.
source "$(dirname "$0")/lib.sh"

start_xwayland_session
account=$runtime/xwm.log
weston-debug xwm-wm-x11 >"$account" 2>&1 &
ACCOUNT_PID=$!
trap 'kill "$ACCOUNT_PID" 2>/dev/null; cleanup; rm -rf "$runtime"' EXIT
# The account is kept once it tells of a window made for the purpose.
xmessage -geometry +0+0 ready >/dev/null 2>&1 &
probe=$!
told_of_probe() { grep -q "XCB_MAP_REQUEST" "$account"; }
wait_for "the window manager's account of a first window" told_of_probe
kill "$probe"
wait "$probe" 2>/dev/null || true

start_game "$1"
for title in Room1 THINGS HUD; do wait_for "X window $title" is_visible "$title"; done
# What the manager was told of the window from its creation to its map.
until_mapped() { sed -n "/XCB_CREATE_NOTIFY (window $1,/,/XCB_MAP_REQUEST (window $1,/p" "$account"; }
told_of_map() { until_mapped "$1" | grep -q "XCB_MAP_REQUEST (window $1,"; }
for title in Room1 THINGS HUD; do
    id=$(window_id "$title")
    wait_for "the manager to be asked to map $title" told_of_map "$id"
    configured=$(until_mapped "$id" | grep "XCB_CONFIGURE_REQUEST (window $id)" || true)
    [ -z "$configured" ] || fail "$title was configured before it was mapped: $configured"
    # Where the manager takes the window from is where the game made it.
    made=$(until_mapped "$id" | sed -n "s/.*XCB_CREATE_NOTIFY (window $id, at (\([-0-9]*\), \([-0-9]*\)).*/\1,\2/p")
    asked=$(until_mapped "$id" | sed -n "s/.*XCB_MAP_REQUEST (window $id, .* @ \([-0-9]*,[-0-9]*\)).*/\1/p")
    [ -n "$made" ] && [ "$made" = "$asked" ] || fail "$title was made at $made but mapped from $asked"
done
echo "smoke: wayland mapped first passed"
