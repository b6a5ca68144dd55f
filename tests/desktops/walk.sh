#!/usr/bin/env bash
# One desktop of the matrix: walk.sh DESKTOP WIDTHxHEIGHT GAME. Run inside a
# private D-Bus session (dbus-run-session) with a HOME of its own. The same
# short walk under every desktop: three >>/<< round trips, a message box,
# minimising a room and the HUD. Checks the stacking, the frames, that every
# HUD click reaches the HUD, and that every window is back where it was.
# Prints one line per promise that does not hold, and "walk: passed" when
# all do.
here=$(dirname "$0")
source "$here/../smoke/lib.sh"
source "$here/desktop.sh"
desktop=$1 size=$2 game=$3
set +e

problems=0
problem() {
    echo "PROBLEM: $*"
    problems=$((problems + 1))
    # What was on screen, bottom to top, and under the pointer.
    local w stack=""
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g'); do
        stack+="$(xdotool getwindowname "$w" 2>/dev/null) "
    done
    echo "  stacking: $stack; under the pointer: $(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p' | xargs -r xdotool getwindowname 2>/dev/null)"
}
# holds "description" command...: waits for the condition, notes it if it never comes.
holds() {
    local what=$1
    shift
    local deadline=$((SECONDS + BOUND))
    until "$@" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            problem "$what"
            return 1
        fi
        sleep 0.1
    done
}
note() { echo "NOTE: $*"; }
# Where the walk is, so a walk cut short shows how far it came.
step() { echo "STEP: $* (${SECONDS}s)"; }
# The manager lists the feature in _NET_SUPPORTED.
supports() { xprop -root _NET_SUPPORTED | grep -qw "$1"; }
# The manager lets the player minimise the window: it lists the action, or
# lists none at all.
may_minimise() {
    local actions
    actions=$(xprop -id "$(window_id "$1")" _NET_WM_ALLOWED_ACTIONS)
    ! grep -q "=" <<<"$actions" || grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"
}
# holds_unless KEY "description" command...: holds, except where the
# desktop is known not to do it (limit_of): then checked once, and noted
# when it does not hold.
holds_unless() {
    local key=$1 limit
    limit=$(limit_of "$desktop" "$key")
    if [ -z "$limit" ]; then
        shift
        holds "$@"
        return
    fi
    shift 2
    "$@" >/dev/null 2>&1 || note "$limit"
}
# Ends the walk where going on would only repeat the failure.
give_up() {
    problem "$*"
    echo "walk: $problems problem(s)"
    exit 1
}

step "starting $desktop at $size"
start_desktop "$desktop" "$size"
step "the manager is up: $(wmctrl -m | sed -n 's/^Name: //p')"
start_game "$game"
for title in Room1 THINGS HUD; do
    wait_for "window $title" is_visible "$title"
done

# Every window of the game is managed and framed: the manager says what it draws.
has_extents() { [ -n "$(xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')" ]; }
# The state the manager keeps for the window lists this atom.
has_state() { xprop -id "$(window_id "$1")" _NET_WM_STATE | grep -q "$2"; }
# stacked_above TITLE TITLE: the first window's frame lies above the
# second's, as the X server stacks them. Not every manager keeps its
# _NET_CLIENT_LIST_STACKING in step (fluxbox does not); the server's order
# is what the player sees.
stacked_above() {
    local a b root order
    a=$(frame_of "$(window_id "$1")") && b=$(frame_of "$(window_id "$2")") || return 1
    # The root's children, top first.
    order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
    local ia ib
    ia=$(grep -nx "$a" <<<"$order" | cut -d: -f1)
    ib=$(grep -nx "$b" <<<"$order" | cut -d: -f1)
    [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -lt "$ib" ]
}
# The window's frame: its ancestor among the root's children.
frame_of() {
    local w=$1 parent root i
    [ -n "$w" ] || return 1
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    w=$(printf '0x%x' "$w")
    for i in 1 2 3 4 5 6 7 8; do
        parent=$(xwininfo -tree -id "$w" | awk '/Parent window id:/ {print $4}')
        [ -n "$parent" ] || return 1
        [ "$((parent))" = "$((root))" ] && echo "$w" && return 0
        w=$parent
    done
    return 1
}
# HUD and THINGS stacked above the room, and nothing of the game above a message box.
keeps_above() {
    local room=$1
    [ -z "$keeps_stacking" ] || { stacked_above HUD "$room" && stacked_above THINGS "$room"; }
}
# Not on screen: unmapped, or kept mapped but hidden (compositing managers).
is_put_away() {
    local id
    id=$(xdotool search --name "^$1\$" | head -n 1)
    ! xwininfo -id "$id" | grep -q IsViewable || xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}
is_shown() { is_visible "$1" && ! is_put_away "$1"; }
# The area the manager leaves free for windows, "X Y WIDTH HEIGHT".
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',' | cut -d' ' -f1-4)
    [ -n "$area" ] || area="0 0 $(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')"
    echo "$area"
}
# centred TITLE: the frame is centred in the area the manager leaves free
# for windows, within 1 px; a frame larger than that starts at its corner.
centred() {
    local x y w h ax ay aw ah ex ey
    read -r x y w h <<<"$(frame_rect "$(window_id "$1")")"
    read -r ax ay aw ah <<<"$(work_area)"
    ex=$((w < aw ? ax + (aw - w) / 2 : ax))
    ey=$((h < ah ? ay + (ah - h) / 2 : ay))
    [ $((x - ex)) -le 1 ] && [ $((ex - x)) -le 1 ] && [ $((y - ey)) -le 1 ] && [ $((ey - y)) -le 1 ]
}
place_of() { frame_origin "$(window_id "$1")"; }
centre_of() {
    local x y w h
    read -r x y w h <<<"$(frame_rect "$(window_id "$1")")"
    echo "$((x + w / 2)) $((y + h / 2))"
}
# The pointer, moved to those client coordinates of TITLE, is on that
# window: the top-level window under it is the window or its frame.
pointer_on() {
    local id under
    id=$(window_id "$1")
    [ -n "$id" ] || return 1
    xdotool mousemove --window "$id" "$2" "$3" >/dev/null 2>&1
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    [ "$under" = "$((id))" ] || xwininfo -tree -id "$under" | grep -q "$(printf '0x%x ' "$id")"
}

# What the manager says it does not do is noted, not held against it: the
# README's table lists it.
tells_frames=1
if supports _NET_FRAME_EXTENTS; then
    for title in Room1 HUD THINGS; do
        holds "$title has no _NET_FRAME_EXTENTS" has_extents "$title"
    done
else
    tells_frames=""
    note "tells no frame: windows are placed by their own size, the frame it adds not counted"
fi
# A manager that keeps no stacking list for programs heeds no raise either
# (weston stacks by focus alone).
keeps_stacking=1
if ! supports _NET_CLIENT_LIST_STACKING; then
    keeps_stacking=""
    note "heeds no raise: a room shown comes above the HUD and THINGS until the HUD is clicked"
fi
if supports _NET_WM_STATE_SKIP_TASKBAR; then
    for title in HUD THINGS; do
        holds "$title is not kept off the taskbar" has_state "$title" _NET_WM_STATE_SKIP_TASKBAR
        holds "$title is not kept off the pager" has_state "$title" _NET_WM_STATE_SKIP_PAGER
    done
else
    note "has no taskbar or pager"
fi
holds "the HUD and THINGS are not above Room1 at start" keeps_above Room1
# Centred by the frame where the manager tells it, else by the window's own size.
centred_as_told() { [ -z "$tells_frames" ] && on_screen "$1" || centred "$1"; }
holds "Room1 is not centred by its frame ($(frame_rect "$(window_id Room1)"))" centred_as_told Room1
for title in HUD THINGS; do
    holds "$title is not wholly on screen" on_screen "$title"
done
# laid_out TITLE X Y: the frame at its place on a 1024 x 768 screen, moved
# in only as far as it takes to keep it wholly in the free area (a frame
# wider than the one the place was chosen for).
laid_out() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$(frame_rect "$(window_id "$1")")"
    read -r ax ay aw ah <<<"$(work_area)"
    local ex=$2 ey=$3
    [ $((ex + w)) -le $((ax + aw)) ] || ex=$((ax + aw - w))
    [ $((ey + h)) -le $((ay + ah)) ] || ey=$((ay + ah - h))
    [ "$x,$y" = "$ex,$ey" ]
}
if [ "$size" = 1024x768 ] && [ -n "$tells_frames" ]; then
    holds "the HUD is not at 346,626 but $(place_of HUD)" laid_out HUD 346 626
    holds "THINGS is not at 887,172 but $(place_of THINGS)" laid_out THINGS 887 172
fi
# The frame offers only the boxes a window asks for. The frame's hints
# (flags, functions, ...): functions given, and none of the withheld ones.
withholds() {
    local flags functions f
    IFS=', ' read -r flags functions _ <<<"$(xprop -id "$(window_id "$1")" _MOTIF_WM_HINTS | sed -n 's/.*= //p')"
    [ -n "$functions" ] && [ $((flags & 1)) -ne 0 ] && [ $((functions & 1)) -eq 0 ] || return 1
    shift
    for f in "$@"; do [ $((functions & f)) -eq 0 ] || return 1; done
}
readonly MAXIMISE=16 MINIMISE=8 CLOSE=32
holds "THINGS' frame hints allow a maximise, minimise or close" withholds THINGS $MAXIMISE $MINIMISE $CLOSE
holds "the HUD's frame hints allow a maximise" withholds HUD $MAXIMISE
# The manager takes it: it offers no maximise for either (openbox still
# draws the box, greyed).
offers_no_maximise() { ! xprop -id "$(window_id "$1")" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE; }
for title in HUD THINGS; do
    holds "the manager offers $title a maximise" offers_no_maximise "$title"
done
[ -z "$(limit_of "$desktop" caption)" ] || note "$(limit_of "$desktop" caption)"
# THINGS' frame as the player sees it, caption and all, for a look by eye.
if [ -n "${WALK_SHOTS:-}" ]; then
    read -r x y w h <<<"$(frame_rect "$(window_id THINGS)")"
    import -window root -crop "${w}x${h}+${x}+${y}" "$WALK_SHOTS/$desktop-$size-things.png" 2>/dev/null
fi
declare -A before
for title in Room1 HUD THINGS; do
    before[$title]=$(place_of "$title")
done

# hud_click BUTTON X Y SHOWN HIDDEN: one click on the HUD, which must reach it.
hud_click() {
    local button=$1 x=$2 y=$3 shown=$4 hidden=$5
    # On a small screen THINGS may cover the HUD; a click on the HUD's
    # title bar brings it forward, as the README says.
    if ! pointer_on HUD "$x" "$y" && { [ "$size" != 1024x768 ] || [ -z "$keeps_stacking" ]; }; then
        [ -z "$keeps_stacking" ] || note "on a small screen THINGS can cover the HUD until the HUD is clicked"
        xdotool windowactivate "$(window_id HUD)" >/dev/null 2>&1
    fi
    holds "the HUD is not under the pointer for $button" pointer_on HUD "$x" "$y" || return 1
    xdotool click 1
    wait_for_room() { is_visible "$shown" && is_hidden "$hidden"; }
    holds "the HUD's $button did not reach the HUD ($hidden to $shown)" wait_for_room ||
        give_up "the walk cannot go on"
}

room3=""
for trip in 1 2 3; do
    step "round trip $trip"
    hud_click '>>' 317 32 Room3 Room1
    holds "the HUD and THINGS are not above Room3 (trip $trip)" keeps_above Room3
    if [ -z "$room3" ]; then
        holds "Room3 is not centred by its frame ($(frame_rect "$(window_id Room3)"))" centred_as_told Room3
        room3=$(place_of Room3)
    else
        holds_unless place "Room3 is not back at $room3 but at $(place_of Room3) (trip $trip)" is_at Room3 "$room3"
    fi
    hud_click '<<' 45 32 Room1 Room3
    holds "the HUD and THINGS are not above Room1 (trip $trip)" keeps_above Room1
    holds_unless place "Room1 is not back at ${before[Room1]} but at $(place_of Room1) (trip $trip)" is_at Room1 "${before[Room1]}"
done

# A message box, over the window it belongs to: F5 in Room1 saves the game.
step "a message box"
click_at Room1 300 30 # clear of the HUD and THINGS on a small screen
holds "the HUD and THINGS are not above Room1 after a click on it" keeps_above Room1
xdotool key F5
holds "no message box" is_visible "$BOX_TITLE"
box_over_room() {
    local bx by rx ry
    read -r bx by <<<"$(centre_of "$BOX_TITLE")"
    read -r rx ry <<<"$(centre_of Room1)"
    [ $((bx - rx)) -le 3 ] && [ $((rx - bx)) -le 3 ] && [ $((by - ry)) -le 3 ] && [ $((ry - by)) -le 3 ]
}
holds_unless box "the message box is not centred over Room1 ($(frame_rect "$(window_id "$BOX_TITLE")"))" box_over_room
box_above() { stacked_above "$BOX_TITLE" HUD && stacked_above "$BOX_TITLE" THINGS && stacked_above "$BOX_TITLE" Room1; }
holds "the message box is not above the game's windows" box_above
answer_message

# Minimising a room puts away the whole game (the HUD and THINGS belong to
# the room); restoring the room, as a taskbar does, brings it all back.
minimise_and_restore() {
    local what=$1 restore=$2 title id
    xdotool windowminimize "$(window_id "$what")"
    if [ -n "$(limit_of "$desktop" minimise)" ]; then
        # Nothing may be lost where nothing is put away.
        for title in HUD THINGS Room1; do
            holds "$title went when $what was minimised" is_shown "$title"
        done
        note "$(limit_of "$desktop" minimise)"
        return
    fi
    for title in HUD THINGS Room1; do
        holds "$title stayed on screen when $what was minimised" is_put_away "$title"
    done
    id=$(xdotool search --name "^$restore\$" | head -n 1)
    xdotool windowactivate "$id" >/dev/null 2>&1
    for title in HUD THINGS Room1; do
        holds "$title did not come back with $restore after $what was minimised" is_shown "$title"
    done
    holds "the HUD and THINGS are not above Room1 after the game came back" keeps_above Room1
}
step "minimising Room1"
minimise_and_restore Room1 Room1
hud_click '>>' 317 32 Room3 Room1
hud_click '<<' 45 32 Room1 Room3
holds_unless place "Room1 is not back at ${before[Room1]} but at $(place_of Room1) after its minimise" is_at Room1 "${before[Room1]}"

# Minimising the HUD does the same, where the manager offers it.
step "minimising the HUD"
if may_minimise HUD; then
    minimise_and_restore HUD Room1
else
    note "the HUD cannot be minimised (the manager offers it no minimise), a room can"
fi
for title in Room1 HUD THINGS; do
    holds_unless place "$title is not back at ${before[$title]} but at $(place_of "$title") after the walk" is_at "$title" "${before[$title]}"
done
hud_click '>>' 317 32 Room3 Room1

step "closing the game"
if [ -n "$(limit_of "$desktop" close)" ]; then
    note "$(limit_of "$desktop" close)"
    # The box at the right end of the title bar, over the window's corner.
    # A room shown last can lie over it where the manager heeds no raise:
    # the player brings the HUD forward first, with a click clear of its
    # buttons.
    read -r x y w h <<<"$(frame_rect "$(window_id HUD)")"
    [ -n "$keeps_stacking" ] || click_at HUD 110 5
    holds "the HUD's close box is not under the pointer" pointer_on HUD $((w - 14)) -14
    xdotool mousemove $((x + w - 14)) $((y - 14)) click 1
else
    wmctrl -i -c "$(window_id HUD)"
fi
wait_for "the game to end" game_ended
echo "walk: $([ $problems -eq 0 ] && echo passed || echo "$problems problem(s)")"
[ $problems -eq 0 ]
