#!/usr/bin/env bash
# The real program ends cleanly on SIGTERM, SIGHUP and SIGINT, with status
# 0 and the autosave written first: at rest, with a message box open, and
# with the input box of the re-coding open; and on a signal that comes
# before any window does.
source "$(dirname "$0")/lib.sh"
start_display

start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
click_at HUD 317 32 # ">>": room 1 to room 3
wait_for "Room3" is_visible Room3
wait_for "the autosave of leaving room 1" has_autosave
autosave=$(last_autosave)
rm -f "$autosave"
kill -TERM "$GAME_PID"
expect_exit_status 0
[ -s "$autosave" ] || fail "SIGTERM wrote no autosave"
grep -q '"Room3": {"visible": true' "$autosave" || fail "the autosave does not stand in room 3"

# A closed terminal is a request to stop too.
start_game "$1" --continue
wait_for "Room3 resumed" is_visible Room3
click_at HUD 45 32 # "<<": room 3 to room 1
wait_for "Room1" is_visible Room1
wait_for "the autosave in room 1" grep -q '"Room1": {"visible": true' "$autosave"
rm -f "$autosave"
kill -HUP "$GAME_PID"
expect_exit_status 0
grep -q '"Room1": {"visible": true' "$autosave" || fail "SIGHUP wrote no autosave"

start_game "$1" --continue
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
double_click_at THINGS 33 41 # the firecracker has something to say
wait_for "a message box" is_visible "$BOX_TITLE"
rm -f "$autosave"
kill -INT "$GAME_PID"
expect_exit_status 0
[ -s "$autosave" ] || fail "SIGINT with a message box open wrote no autosave"

# A game saved along the escape with the card in the coder, from the
# tool beside the program that saves after every step.
seeds=$(mktemp -d)
"$(dirname "$1")/tools/save-seeds" "$seeds" >/dev/null
saved=$(grep -l '"coder3"' "$seeds"/escape-*.json | head -n 1)
[ -n "$saved" ] || fail "no saved game holds the coder with the card"
slot=$(grep -o '"Thing[0-9]*": {[^}]*"hint": "coder3"' "$saved" | sed 's/"Thing\([0-9]*\)".*/\1/')
start_game "$1" "$saved"
for title in THINGS HUD; do wait_for "window $title" is_visible "$title"; done
# Slots stand in two columns, 56 apart, rows 64 apart; their middles. A
# loaded game puts its windows back as it starts, and the window manager
# may restore THINGS once more meanwhile: the click goes again if it was lost.
click_until "the input box" double_click_at THINGS $((33 + 56 * ((slot - 1) % 2))) $((41 + 64 * ((slot - 1) / 2))) \
    is_visible "Перекодирование карточки"
kill -TERM "$GAME_PID"
expect_exit_status 0
grep -q '"coder3"' "$(last_autosave)" || fail "SIGTERM with the input box open wrote no autosave of the loaded game"
rm -rf "$seeds"

# A signal before there is any window: caught from the program's first
# moment, it ends the game as soon as the game runs.
# The game itself (not yet the shell that starts it) catches SIGTERM.
catches_sigterm() {
    local caught
    [ "$(readlink "/proc/$GAME_PID/exe")" = "$(readlink -f "$1")" ] || return 1
    caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$GAME_PID/status")
    [ $((0x${caught:-0} & (1 << (15 - 1)))) -ne 0 ]
}
start_game "$1" --continue
wait_for "SIGTERM caught" catches_sigterm "$1"
kill -TERM "$GAME_PID"
expect_exit_status 0
all_saves_load "$1" || fail "a save in the data folder does not load"
echo "smoke: signals passed"
