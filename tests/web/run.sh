#!/usr/bin/env bash
# The web edition in headless Chromium (page_test.py), and a game moved
# between it and the desktop edition both ways: a save the desktop edition
# wrote is opened in the page, and the page's download opens in the
# desktop edition.
#   run.sh SITE-FOLDER SECTOR-ONE
source "$(dirname "$0")/../smoke/lib.sh"
site=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
SERVER_PID=""
stop_all() {
    [ -z "$SERVER_PID" ] || { kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; }
    cleanup
    rm -rf "$work"
}
trap stop_all EXIT

/usr/bin/python3 "$here/../../scripts/serve-web.py" "$site" 0 >"$work/url" &
SERVER_PID=$!
wait_for "the web server" test -s "$work/url"
url=$(head -n 1 "$work/url")

# The desktop edition's save, in room 3.
start_display
saves="$XDG_DATA_HOME/sector-one"
start_game "$program"
for title in Room1 THINGS HUD; do wait_for "window $title" is_visible "$title"; done
click_until "Room3" click_at HUD 317 32 is_visible Room3 # ">>": room 1 to room 3
xdotool key --window "$(window_id Room3)" F5
answer_message
cp "$saves/quicksave.json" "$work/from-desktop.json"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0

SECTOR_PAGE=$url SECTOR_DESKTOP_SAVE="$work/from-desktop.json" SECTOR_EXPORT="$work/from-page.json" \
    /usr/bin/python3 "$here/page_test.py"

# The page's download: room 7 in the desktop edition, with no box to say
# it could not be loaded.
[ -s "$work/from-page.json" ] || fail "the page's test wrote no download"
start_game "$program" "$work/from-page.json"
wait_for "Room7 from the page's save" is_visible Room7
is_hidden Room1 || fail "the page's save showed room 1 as well"
is_hidden "Sector One" || fail "the desktop edition said something about the page's save"
wmctrl -i -c "$(window_id HUD)"
expect_exit_status 0
echo "web: the page and the exchange with the desktop edition passed"
