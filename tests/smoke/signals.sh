#!/usr/bin/env bash
# The real program ends cleanly on SIGTERM and SIGINT, with status 0 and
# the autosave written first: at rest, with a message box open, and with
# the input box of the re-coding open.
source "$(dirname "$0")/lib.sh"
start_display
autosave="$XDG_DATA_HOME/sector-one/autosave.json"

start_game "$1"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
click_at HUD 317 32 # ">>": room 1 to room 3
wait_for "Room3" is_visible Room3
wait_for "the autosave of leaving room 1" test -s "$autosave"
rm -f "$autosave"
kill -TERM "$GAME_PID"
expect_exit_status 0
[ -s "$autosave" ] || fail "SIGTERM wrote no autosave"
grep -q '"Room3": {"visible": true' "$autosave" || fail "the autosave does not stand in room 3"

start_game "$1"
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
rm -f "$autosave"
kill -TERM "$GAME_PID"
expect_exit_status 0
[ -s "$autosave" ] || fail "SIGTERM with the input box open wrote no autosave"
rm -rf "$seeds"
echo "smoke: signals passed"
