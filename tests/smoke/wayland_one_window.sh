#!/usr/bin/env bash
# A Wayland desktop with no X server (a headless compositor without
# XWayland): the game runs as a native Wayland client in one window of its
# own, the desk inside it, since it could not place separate windows; a
# SIGTERM ends it as closing the HUD does.
source "$(dirname "$0")/lib.sh"

start_compositor
wait_for "the compositor" test -S "$runtime/$socket"
unset DISPLAY
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland

# Under the sanitizers: whole stacks for leaks, so that one made by the EGL
# driver, which has no frame pointers, is known for that library's own.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
start_game "$1"
windows() { WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null | grep "top-level window"; }
has_window() { windows | grep -q "top-level window '$1'"; }
wait_for "the game's window on Wayland" has_window "Sector One"
[ "$(windows | wc -l)" -eq 1 ] || fail "more than the one window: $(windows)"

kill -TERM "$GAME_PID"
expect_exit_status 0
echo "smoke: wayland one window passed"
