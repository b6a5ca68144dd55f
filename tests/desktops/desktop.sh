# Starts one desktop for the desktop matrix: a real window manager from
# Debian on a private X server (Xvfb), or a Wayland compositor on its
# headless backend with XWayland. Sourced after tests/smoke/lib.sh, inside a
# private D-Bus session; the caller's HOME and runtime folder are its own.

# The desktops, in the order the matrix reports them.
DESKTOPS=(openbox xfwm4 mutter-x11 kwin-x11 fluxbox icewm mutter-wayland kwin-wayland weston)

# What the matrix calls each desktop.
desktop_label() {
    case $1 in
    mutter-x11) echo 'GNOME (`mutter --x11`)' ;;
    kwin-x11) echo 'KDE (`kwin_x11`)' ;;
    mutter-wayland) echo 'GNOME on Wayland (mutter, XWayland)' ;;
    kwin-wayland) echo 'KDE on Wayland (`kwin_wayland`, XWayland)' ;;
    weston) echo 'weston + XWayland' ;;
    xfwm4) echo 'Xfce (xfwm4)' ;;
    *) echo "$1" ;;
    esac
}

# What a desktop does not do, whatever the game asks of it by the standard
# means: the walk still checks it, and notes what it saw instead of holding
# it against the game. limit_of DESKTOP KEY prints the note, or nothing.
limit_of() {
    case $1:$2 in
    # openbox 3.6 lays out every box of its title bar on every framed
    # window, greyed where the window does not allow it, whatever its hints.
    openbox:caption) echo "draws every box of its title bar, greyed where a window does not allow it: THINGS' caption is cut short" ;;
    weston:box) echo "places message boxes itself, not over their room" ;;
    weston:minimise) echo "minimises no X window: the game stays on screen" ;;
    weston:close) echo "offers programs no close: the game ends from the close box of the HUD's frame" ;;
    esac
}

# The screens each desktop is walked on. Under weston at 640 x 480 the HUD
# and THINGS are placed partly off the screen (it tells no frame) and a
# room then buries the HUD; that is left open, outside the matrix.
sizes_of() {
    case $1 in
    weston) echo 1024x768 ;;
    *) echo 1024x768 640x480 ;;
    esac
}

is_wayland_desktop() { case $1 in weston | mutter-wayland | kwin-wayland) return 0 ;; esac; return 1; }

# A window manager that has said who it is, on the check window it names
# on the root (_NET_SUPPORTING_WM_CHECK).
manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && wmctrl -m; }
# Waits for it; one that ended on its way up ends the walk at once, with
# what it said.
wait_for_manager() {
    local deadline=$((SECONDS + BOUND))
    until manager_up >/dev/null 2>&1; do
        if ! kill -0 "$WM_PID" 2>/dev/null; then
            echo "the window manager of $1 ended while starting; it said:" >&2
            tail -n 20 "$WM_LOG" >&2
            return 1
        fi
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for the window manager of $1"
        sleep 0.1
    done
}

start_x_server() {
    local attempt
    # Another program's server may take the number Xvfb picked: then it
    # ends without naming one, and a new one starts.
    for attempt in 1 2 3 4 5; do
        start_xvfb "$1"
        [ "$DISPLAY" != ":" ] && kill -0 "$XVFB_PID" 2>/dev/null && return 0
        wait "$XVFB_PID" 2>/dev/null
    done
    fail "no X server came up"
}

# The X display a Wayland compositor opened, from its log.
x_display_in_log() { sed -n "s/$1/\\1/p" "$WM_LOG" | tail -n 1; }
has_x_display() { [ -n "$(x_display_in_log "$1")" ]; }

# kwin_wayland carries a file capability (to raise its limits); where this
# machine's bounding set lacks it, the kernel refuses to run the file, so a
# plain copy (which carries no capability) runs instead. It checks its own
# name, so the copy keeps it.
kwin_wayland_program() {
    if /usr/bin/kwin_wayland --version >/dev/null 2>&1; then
        echo /usr/bin/kwin_wayland
        return
    fi
    local copy
    copy=$(mktemp -d)/kwin_wayland
    cp /usr/bin/kwin_wayland "$copy"
    echo "$copy"
}

# start_desktop NAME WIDTHxHEIGHT: the desktop, up. A manager that ends on
# its way up (another session's X server answered on its display number,
# as servers start side by side) starts again on a new server.
start_desktop() {
    local attempt
    for attempt in 1 2 3; do
        start_desktop_once "$@" && return 0
        echo "$1 did not come up (attempt $attempt)" >&2
        stop_display
        INPUT_DISPLAY=""
    done
    fail "no window manager"
}

start_desktop_once() {
    local name=$1 size=$2 width=${2%x*} height=${2#*x}
    WM_LOG=$HOME/manager.log
    export XDG_CONFIG_HOME=$HOME/.config
    mkdir -p "$XDG_CONFIG_HOME"
    case $name in
    # weston runs in a window of its own X server, which gives it a
    # pointer and a keyboard: its headless backend has none, and XWayland
    # ends at the first pointer event made up for it there.
    openbox | xfwm4 | mutter-x11 | kwin-x11 | fluxbox | icewm | weston) start_x_server "$size" ;;
    esac
    case $name in
    openbox)
        write_openbox_config "$HOME/rc.xml"
        openbox --config-file "$HOME/rc.xml" >"$WM_LOG" 2>&1 &
        ;;
    xfwm4) xfwm4 --compositor=off >"$WM_LOG" 2>&1 & ;;
    mutter-x11) mutter --x11 --replace --sm-disable >"$WM_LOG" 2>&1 & ;;
    kwin-x11) KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$WM_LOG" 2>&1 & ;;
    fluxbox)
        # No wallpaper: without a program to set it, a message box says so.
        mkdir -p "$HOME/.fluxbox"
        echo "background: none" >"$HOME/.fluxbox/overlay"
        fluxbox >"$WM_LOG" 2>&1 &
        ;;
    icewm) icewm >"$WM_LOG" 2>&1 & ;;
    weston)
        INPUT_DISPLAY=$DISPLAY
        weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" --xwayland \
            --idle-time=0 --socket=sector-$$ --debug --log="$WM_LOG" >/dev/null 2>&1 &
        ;;
    mutter-wayland)
        mutter --wayland --headless --virtual-monitor "$size" --wayland-display=sector-$$ >"$WM_LOG" 2>&1 &
        ;;
    kwin-wayland)
        # It names its X display only to the programs it starts.
        printf '#!/bin/sh\necho "X display $DISPLAY" >&2\n' >"$HOME/say-display"
        chmod +x "$HOME/say-display"
        KWIN_COMPOSE=Q "$(kwin_wayland_program)" --virtual --xwayland --socket sector-$$ --width "$width" \
            --height "$height" "$HOME/say-display" >"$WM_LOG" 2>&1 &
        ;;
    *)
        echo "unknown desktop $name" >&2
        exit 2
        ;;
    esac
    WM_PID=$!
    case $name in
    weston)
        wait_for "weston's X display" has_x_display '.*xserver listening on display \(:[0-9]*\).*'
        export DISPLAY=$(x_display_in_log '.*xserver listening on display \(:[0-9]*\).*')
        ;;
    mutter-wayland)
        wait_for "mutter's X display" has_x_display '.*Using public X11 display \(:[0-9]*\).*'
        export DISPLAY=$(x_display_in_log '.*Using public X11 display \(:[0-9]*\).*')
        XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
        export XAUTHORITY
        ;;
    kwin-wayland)
        wait_for "kwin's X display" has_x_display '^X display \(:[0-9]*\)$'
        export DISPLAY=$(x_display_in_log '^X display \(:[0-9]*\)$')
        ;;
    esac
    if is_wayland_desktop "$name"; then
        export WAYLAND_DISPLAY=sector-$$ XDG_SESSION_TYPE=wayland
    fi
    # The X server starts with its first client.
    xprop -root >/dev/null 2>&1 || true
    wait_for_manager "$name" || return 1
    # A desktop with a panel of its own is up once the panel's room is kept
    # free: the game places its windows in the rest.
    case $name in
    fluxbox | icewm) wait_for "the panel of $name" panel_kept_free ;;
    # weston follows its X server's pointer from where it first sees it:
    # from the corner the two agree.
    weston) DISPLAY=$INPUT_DISPLAY x_tool xdotool mousemove 0 0 ;;
    esac
}

# Under weston the pointer and the keys go through its own X server
# (INPUT_DISPLAY), where its window lies over the whole screen: a place in
# an X window of its XWayland is the same place there.
xdotool() {
    [ -n "${INPUT_DISPLAY:-}" ] || {
        x_tool xdotool "$@"
        return
    }
    case $1 in
    mousemove)
        if [ "${2:-}" = --window ]; then
            local id=$3 x=$4 y=$5 corner
            shift 5
            corner=$(window_corner "$id") || return 1
            set -- mousemove $((${corner% *} + x)) $((${corner#* } + y)) "$@"
        fi
        DISPLAY=$INPUT_DISPLAY x_tool xdotool "$@"
        ;;
    click | mousedown | mouseup | key | keydown | keyup) DISPLAY=$INPUT_DISPLAY x_tool xdotool "$@" ;;
    *) x_tool xdotool "$@" ;;
    esac
}
# The window's top-left corner on screen, "X Y".
window_corner() {
    [ -n "$1" ] || return 1
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

panel_kept_free() {
    local area height
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',')
    height=$(xwininfo -root | awk '/Height:/ {print $2}')
    [ -n "$area" ] && [ "$(echo "$area" | cut -d' ' -f4)" -lt "$height" ]
}
