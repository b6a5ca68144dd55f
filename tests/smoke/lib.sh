# Shared by the smoke tests: a private X server with a window manager, the
# game on it, and waits on conditions with a generous bound.
set -euo pipefail

GAME_PID=""
XVFB_PID=""
WM_PID=""
WM_CONFIG=""

# write_openbox_config FILE: openbox without the minimise animation: while
# it plays the manager holds the pointer, and a click right after a window
# comes back would be lost.
write_openbox_config() {
    cat >"$1" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
</openbox_config>
XML
}

BOUND=${BOUND:-60} # seconds to wait for any one condition
# The game speaks its own language whatever the machine's; its message boxes
# are titled with its name in it.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
BOX_TITLE="Сектор Один"
# The game saves itself as it is played: into a folder of the test's own.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME

# The X tools, each call bounded: a server stalled under load fails the
# call instead of the test hanging, and so does a window that went away
# (xwininfo given no window waits for a click on one).
x_tool() {
    local tool=$1 prev="" arg
    shift
    for arg in "$@"; do
        case $prev in -id | --window) [ -n "$arg" ] || return 1 ;; esac
        prev=$arg
    done
    timeout 30 "$tool" "$@"
}
xwininfo() { x_tool xwininfo "$@"; }
xprop() { x_tool xprop "$@"; }
xdotool() { x_tool xdotool "$@"; }
wmctrl() { x_tool wmctrl "$@"; }

# Stops what the test started and waits until each process is gone, so the
# next test finds its display free.
cleanup() {
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$WM_CONFIG" ] || rm -f "$WM_CONFIG"
    rm -rf "$XDG_DATA_HOME"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "display ${DISPLAY:-none}; windows on it:" >&2
    xdotool search --name . 2>/dev/null | while read -r id; do
        echo "  $id $(xdotool getwindowname "$id" 2>/dev/null) $(xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|Absolute' | tr -s ' \n' ' ')" >&2
    done
    xprop -root _NET_CLIENT_LIST_STACKING >&2 2>/dev/null || true
    [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null && echo "the game is no longer running" >&2
    exit 1
}

# wait_for "description" command...: polls until the command succeeds.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + BOUND))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# start_xvfb WIDTHxHEIGHT: a private X server on a display number it picks
# free itself, in DISPLAY (just ":" when it did not come up).
start_xvfb() {
    local fifo display=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fifo" &
    XVFB_PID=$!
    read -r display <"$fifo" || true
    rm -f "$fifo"
    export DISPLAY=":$display"
}

# start_display [WIDTHxHEIGHT]: 1024x768 unless given. Xvfb picks a free
# display number itself; when it or the window manager does not live to
# see the manager up (another program's server took the number first),
# both go and a new pair starts.
start_display() {
    local attempt display
    for attempt in 1 2 3 4 5; do
        start_xvfb "${1:-1024x768}"
        display=${DISPLAY#:}
        [ -n "$WM_CONFIG" ] || WM_CONFIG=$(mktemp --suffix=.xml)
        write_openbox_config "$WM_CONFIG"
        if [ -n "$display" ]; then
            openbox --config-file "$WM_CONFIG" >/dev/null 2>&1 &
            WM_PID=$!
            local deadline=$((SECONDS + BOUND))
            while kill -0 "$XVFB_PID" 2>/dev/null && kill -0 "$WM_PID" 2>/dev/null; do
                wmctrl -m >/dev/null 2>&1 && return 0
                [ $SECONDS -lt $deadline ] || fail "timed out waiting for the window manager"
                sleep 0.1
            done
        fi
        echo "the X server on :$display did not come up with its window manager (attempt $attempt)" >&2
        stop_display
    done
    fail "no X server came up with a window manager"
}

# Stops the window manager and the X server.
stop_display() {
    local pid
    for pid in "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    WM_PID=""
    XVFB_PID=""
}

# start_compositor [WESTON-OPTION...]: a headless Wayland compositor with a
# runtime folder of its own ($runtime), on the socket $socket; --debug lets
# a test read its scene graph, its log is $runtime/weston.log.
start_compositor() {
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    trap 'cleanup; rm -rf "$runtime"' EXIT
    socket=sector-test-$$
    weston --backend=headless-backend.so --width=1024 --height=768 --idle-time=0 "$@" \
        --socket="$socket" --debug --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
    WM_PID=$!
}

# start_xwayland_session: the compositor with XWayland, its X server and
# its X window manager running, as on a desktop; DISPLAY and
# WAYLAND_DISPLAY name them.
start_xwayland_session() {
    start_compositor --xwayland
    wait_for "the compositor's X display" has_compositor_x_display
    export DISPLAY=$(compositor_x_display) WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
    wait_for "the compositor" test -S "$runtime/$socket"
    # The X server starts with its first client.
    xprop -root >/dev/null 2>&1 || true
    wait_for "the compositor's X window manager" grep -q "created wm" "$runtime/weston.log"
}
compositor_x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null | tail -n 1; }
has_compositor_x_display() { [ -n "$(compositor_x_display)" ]; }

# start_game PROGRAM [ARGUMENT...]
start_game() {
    env -u QT_QPA_PLATFORM "$@" &
    GAME_PID=$!
}

# The id of the visible window whose title is exactly $1.
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
is_visible() { [ -n "$(window_id "$1")" ]; }
is_hidden() { [ -z "$(window_id "$1")" ]; }

# The top-left corner of the window's frame on screen, "X,Y".
frame_origin() {
    local x y extents left top
    [ -n "$1" ] || return 1 # xwininfo with no window would wait for a click on one
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    left=$(echo "$extents" | cut -d, -f1 | tr -d ' ')
    top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    echo "$((x - ${left:-0})),$((y - ${top:-0}))"
}

# The window's frame on screen, "X Y WIDTH HEIGHT".
frame_rect() {
    local origin extents w h
    [ -n "$1" ] || return 1
    origin=$(frame_origin "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    echo "${origin%,*} ${origin#*,} $((w + l + r)) $((h + t + b))"
}

# frames_apart TITLE TITLE: the two windows' frames do not overlap.
frames_apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(frame_rect "$(window_id "$1")")"
    read -r bx by bw bh <<<"$(frame_rect "$(window_id "$2")")"
    [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] || [ $((ay + ah)) -le "$by" ] || [ $((by + bh)) -le "$ay" ]
}

# centred_on_screen TITLE: the frame's centre lies within 1 px of the screen's.
centred_on_screen() {
    local x y w h sw sh
    read -r x y w h <<<"$(frame_rect "$(window_id "$1")")"
    read -r sw sh <<<"$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')"
    local dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh)) # twice the offset
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# above TITLE TITLE: the first window is stacked above the second.
above() {
    local a b i=0 pos_a=-1 pos_b=-1 w
    a=$(window_id "$1")
    b=$(window_id "$2")
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        [ "$((w))" = "$((a))" ] && pos_a=$i
        [ "$((w))" = "$((b))" ] && pos_b=$i
        i=$((i + 1))
    done
    [ "$pos_a" -gt "$pos_b" ] && [ "$pos_b" -ge 0 ]
}

# on_screen TITLE: the whole frame lies on the screen.
on_screen() {
    local x y w h sw sh
    read -r x y w h <<<"$(frame_rect "$(window_id "$1")")"
    read -r sw sh <<<"$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}

is_at() { [ "$(frame_origin "$(window_id "$1")")" = "$2" ]; }

client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# click_at TITLE X Y: a left click at client coordinates of that window.
click_at() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no visible window $1 to click"
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# click_until "description" CLICKER TITLE X Y command...: clicks (CLICKER is
# click_at or double_click_at) until the command succeeds. For a click right
# after windows come or come back, which the window manager may swallow
# while it restacks or restores them; a click that arrives acts at once, so
# it is never repeated after one has taken effect.
click_until() {
    local what=$1 clicker=$2 title=$3 x=$4 y=$5
    shift 5
    local deadline=$((SECONDS + BOUND)) tries
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        wait_for "a visible window $title" is_visible "$title"
        "$clicker" "$title" "$x" "$y"
        for tries in $(seq 1 30); do # three seconds for it to act
            "$@" >/dev/null 2>&1 && return 0
            sleep 0.1
        done
    done
}

game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# Waits for the game to end and checks its exit status.
expect_exit_status() {
    wait_for "the game to end" game_ended
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
    # The X server drops a client's windows only once it has read the closed
    # connection: a game started next must not find the old ones.
    wait_for "the ended game's windows to go" no_game_windows
}

no_game_windows() { ! xdotool search --onlyvisible --name '^(HUD|THINGS|Room[0-9]+)$' >/dev/null 2>&1; }

# double_click_at TITLE X Y
double_click_at() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no visible window $1 to click"
    xdotool mousemove --window "$id" "$2" "$3" click --repeat 2 --delay 80 1
}

# Closes the next message box with its OK button, by the keyboard.
answer_message() {
    wait_for "a message box" is_visible "$BOX_TITLE"
    local id
    id=$(window_id "$BOX_TITLE")
    wait_for "the message box to close" press_return_on "$id"
}
# Focuses the window and presses Return; succeeds once it has gone.
press_return_on() {
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 && xdotool key Return >/dev/null 2>&1
    sleep 0.2
    ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"
}

# From the start to the first of the beer ending's messages, by the mouse:
# the snack bar, a beer, a double-click on it in THINGS.
drink_a_beer() {
    click_at Room1 109 212 # FRONT
    wait_for "Room2" is_visible Room2
    click_at Room2 341 356 # INTO, the snack bar
    wait_for "Room18" is_visible Room18
    click_at Room18 72 188       # a beer
    double_click_at THINGS 89 41 # slot 2
    wait_for "a message box" is_visible "$BOX_TITLE"
}

# The autosave of the game played last: the newest game in the data folder.
last_autosave() {
    local file
    for file in $(ls -t "$XDG_DATA_HOME"/sector-one/game-*.json 2>/dev/null); do
        case "$file" in *.bak.json) continue ;; esac
        echo "$file"
        return
    done
}
has_autosave() { [ -s "$(last_autosave)" ]; }

# all_saves_load PROGRAM: every save in the data folder is one the game
# loads (save-check, a tool built beside the program).
all_saves_load() {
    local files=()
    mapfile -t files < <(find "$XDG_DATA_HOME/sector-one" -maxdepth 1 -type f -name '*.json' 2>/dev/null)
    [ "${#files[@]}" -eq 0 ] || "$(dirname "$1")/tools/save-check" "${files[@]}" >&2
}

# no_temporary_files: no write was left half done in the data folder.
no_temporary_files() { ! ls -A "$XDG_DATA_HOME/sector-one" 2>/dev/null | grep -q '\.tmp$'; }
