# Drives the built program on an X server of its own with real pointer and
# key input; sourced by the end-to-end tests (through tests/e2e/lib.sh) and
# by the session that the benchmarks measure. A script calls drive_init with
# the program and the close-request sender, then start_x and start_program.
#
# With E2E_WINDOW_MANAGER=openbox a window manager frames the windows; with
# E2E_WINDOW_MANAGER=mutter GNOME's compositor does, through its XWayland;
# without one they stand unframed where the program puts them. Places are
# read from each window's own place on the screen (xwininfo), which holds in
# all three. A click into a window gives it the keyboard focus bare and under
# openbox; mutter sees none of the X server's test input, and a window has
# the focus there once it is shown.
#
# A script that sets RERUN_COMMAND to its own command line before drive_init
# is run once more when it fails because the display ended under it (see
# display_lost); a second such end fails it.
#
# Every place is worked out from the layouts' twips, 15 to a pixel, so it
# holds whatever the fonts; only the menu bar's items are found on a
# screenshot of the bar.

set -euo pipefail

X11_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$X11_DIR/display.sh"

# Main window: its inner area is the bottom 349 rows below the menu bar; the
# map's inner area begins at inner (8 + 2, 8 + 2), inside its 2-pixel border.
MAIN_INNER_HEIGHT=349
MAP_INSET=10

# Controls: left, top, width and height in twips in their window's inner area.
declare -A CONTROLS=(
    [Open Arms]="4080 4560 1215 495"
    [Close Arms]="5280 4560 1215 495"
    [Move Arms]="120 4560 1335 615"
    [direction box]="120 600 1335 315"
    [time bar]="120 960 3135 255"
    [arm OK]="2040 1320 1695 375"
    [arm CANCEL]="240 1320 1455 375"
)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() { echo "-- $*"; }

# Nearest whole pixel of a twips value.
pixels() { awk -v t="$1" 'BEGIN { p = t / 15; r = (p < 0) ? -int(-p + 0.5) : int(p + 0.5); print r }'; }

# Runs a check every 50 ms until it holds; fails after the given seconds.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$@" || fail "timed out waiting for $what"
}

# Also checks for the tools named after the two arguments.
drive_init() {  # program close-request-sender [tool...]
    [[ $# -ge 2 ]] || fail "usage: $0 PROGRAM CLOSE-REQUEST-SENDER"
    WAYLOOM=$1
    SEND_CLOSE=$2
    shift 2
    E2E_WINDOW_MANAGER=${E2E_WINDOW_MANAGER:-}
    local tool
    for tool in $(display_programs "$E2E_WINDOW_MANAGER") xdotool xwd xwininfo xprop convert "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is needed to drive the program"
    done
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/wayloom-e2e.XXXXXX")
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    APP_PID= SESSION_BUS_PID=
    trap drive_cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

drive_cleanup() {
    local status=$? lost=
    ((status == 0)) || ! display_lost || lost=yes
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    [[ -z $SESSION_BUS_PID ]] || kill "$SESSION_BUS_PID" 2>/dev/null || true
    stop_display
    if ((status != 0)); then
        local log
        for log in "$E2E_TMP"/*.log; do
            [[ -s $log ]] && { echo "== $(basename "$log")"; cat "$log"; }
        done
        if [[ -n ${E2E_OUTPUT:-} ]]; then
            mkdir -p "$E2E_OUTPUT"
            cp "$E2E_TMP"/*.png "$E2E_TMP"/*.txt "$E2E_TMP"/*.log "$E2E_OUTPUT"/ 2>/dev/null || true
            echo "screenshots, texts and logs kept in $E2E_OUTPUT"
        fi
    fi
    rm -rf "$E2E_TMP"
    if [[ -n $lost && -n ${RERUN_COMMAND[*]:-} && -z ${DRIVE_RERUN:-} ]]; then
        echo "== the display ended under the run, not through the program (logs above): the run starts once more"
        DRIVE_RERUN=1 exec bash "${RERUN_COMMAND[@]}"
    fi
    exit "$status"
}

# A session bus of our own, as a desktop session has, for the program started
# next; ended with the script.
start_session_bus() {
    local started
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is needed for a session bus"
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    { read -r DBUS_SESSION_BUS_ADDRESS && read -r SESSION_BUS_PID; } <<<"$started"
    export DBUS_SESSION_BUS_ADDRESS
}

# An X server of our own on a free display number, with the window manager
# if one is asked for.
start_x() {
    start_display "$E2E_TMP" "$E2E_WINDOW_MANAGER" || fail "no X server to drive the program on"
    ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    xdotool mousemove 0 0  # no pointer over the windows when they appear
}

# The program's windows that xdotool search finds with the options given. A
# window manager's frame may bear its window's name (mutter 48, as on Debian
# 13, has a client of its own draw the frames, and names them so), but not
# the program's class.
program_windows() {  # xdotool-search-option... name
    local id
    for id in $(xdotool search "$@" 2>/dev/null); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '= "wayloom", ' && echo "$id"
    done
    return 0
}

visible_window() { program_windows --onlyvisible --name "$1" | head -n 1; }
window_shown() { [[ -n $(visible_window "$1") ]]; }

# The visible window whose name matches (case-insensitively, as xdotool
# matches), once it has appeared.
find_window() {
    wait_until 10 "a window named $1 to appear" window_shown "$1"
    visible_window "$1"
}

no_visible_window() { [[ -z $(visible_window "$1") ]]; }
no_window() { xwininfo -root >/dev/null && [[ -z $(program_windows --name "$1") ]]; }

# Sets GEOM_X, GEOM_Y, GEOM_W and GEOM_H of a window, in screen pixels: the
# window's own place on the screen, inside any frame. (xdotool's geometry
# counts a window manager's frame twice.)
geometry() {
    read -r GEOM_X GEOM_Y GEOM_W GEOM_H < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
}

geometry_is() {  # window x y width height
    geometry "$1"
    [[ "$GEOM_X $GEOM_Y $GEOM_W $GEOM_H" == "$2 $3 $4 $5" ]]
}

size_is() {  # window width height
    geometry "$1"
    [[ "$GEOM_W $GEOM_H" == "$2 $3" ]]
}

# Sets FRAME_LEFT, FRAME_RIGHT, FRAME_TOP and FRAME_BOTTOM: what the window
# manager's frame adds on each side; all 0 with no window manager.
frame_extents() {  # window
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' '/= / { gsub(",", ""); print $2 }')
    read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"${extents:-0 0 0 0}"
}

# The window's top-level ancestor: the window manager's frame around it, or
# the window itself on a bare server. Always in xwininfo's hexadecimal form,
# so that it can be compared as text with xwininfo's lists (xdotool gives
# decimal ids, and not every awk reads hexadecimal as a number).
outer_window() {  # window
    local id=$1 parent
    while parent=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ { print $4 }') && [[ $parent != "$ROOT" ]]; do
        id=$parent
    done
    printf '0x%x\n' "$id"
}

# Moves a window's outer top-left (its frame's, under a window manager) to
# x, y as a user moving it would; GEOM_* then hold the window's new place.
# A window manager places the frame at the place asked for, or the window
# itself there when the window says its places leave out the frame (static
# gravity, which Qt says while a size that the program set is new).
move_window() {  # window x y
    local width height x=$2 y=$3
    geometry "$1"
    frame_extents "$1"
    width=$GEOM_W height=$GEOM_H
    if xprop -id "$1" WM_NORMAL_HINTS | grep -q 'window gravity: Static'; then
        x=$((x + FRAME_LEFT)) y=$((y + FRAME_TOP))
    fi
    xdotool windowmove "$1" "$x" "$y"
    wait_for 5 geometry_is "$1" $(($2 + FRAME_LEFT)) $(($3 + FRAME_TOP)) "$width" "$height" ||
        fail "window $1 of $width x $height did not move to $2,$3: it stands at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H"
}

# The centre on the screen of the close button of the window manager's frame.
# Openbox's title bar puts that button last: it is the rightmost square
# button shown above the window.
frame_close_button() {  # window
    geometry "$1"
    local id width height x y
    while read -r id width height x y; do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            echo $((x + width / 2)) $((y + height / 2))
            return 0
        fi
    done < <(xwininfo -id "$(outer_window "$1")" -tree |
        awk -v top="$GEOM_Y" '$NF ~ /^\+-?[0-9]+\+-?[0-9]+$/ {
                 split($(NF - 1), size, /[x+]/); split($NF, place, "+")
                 if (size[1] == size[2] && size[1] >= 8 && place[3] + size[2] <= top)
                     print $1, size[1], size[2], place[2], place[3]
             }' | sort -k4,4nr)
    return 1
}

# The window manager's frames answer the pointer that the tests move: a drag
# on an edge resizes, a click on a button acts. Not so under mutter, which
# takes its own input from its seat (none on a headless compositor), never
# from the X server's test input.
frames_take_pointer() { [[ $E2E_WINDOW_MANAGER == openbox ]]; }

# Closes a window from its title bar: with the frame's close button where
# the frames take the pointer, otherwise with the request such a button sends.
close_from_title_bar() {  # window
    if ! frames_take_pointer; then
        "$SEND_CLOSE" "$1"
        return
    fi
    local x y
    read -r x y < <(frame_close_button "$1") || fail "no close button on the frame of window $1"
    xdotool mousemove "$x" "$y" click 1
}

main_window_or_end() { window_shown '^Wayloom$' || ! program_running; }

program_running() { kill -0 "$APP_PID" 2>/dev/null && [[ $(awk '{ print $3 }' "/proc/$APP_PID/stat" 2>/dev/null) != Z ]]; }
program_ended() { ! program_running; }

# Starts the program and finds its main window, its inner area and its menu bar.
start_program() {
    "$WAYLOOM" >"$E2E_TMP/program-stdout.log" 2>"$E2E_TMP/program-stderr.log" &
    APP_PID=$!
    wait_until 10 "the main window to appear" main_window_or_end
    program_running || fail "the program ended before it showed its main window"
    MAIN=$(visible_window '^Wayloom$')
    read_main_geometry
    wait_until 10 "the menu bar to show its items" menu_items_found
}

read_main_geometry() {
    geometry "$MAIN"
    MAIN_X=$GEOM_X MAIN_Y=$GEOM_Y MAIN_W=$GEOM_W MAIN_H=$GEOM_H
    BAR=$((MAIN_H - MAIN_INNER_HEIGHT))
    MAP_LEFT=$MAP_INSET           # the map's inner area in window pixels
    MAP_TOP=$((BAR + MAP_INSET))
}

move_main_window() {  # x y
    move_window "$MAIN" "$1" "$2"
    read_main_geometry
}

# Waits until the program has ended and sets EXIT_STATUS.
wait_for_exit() {
    wait_until 5 "the program to end" program_ended
    EXIT_STATUS=0
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=
}

screenshot() {  # window file
    xwd -id "$1" -silent | convert xwd:- -alpha off "png:$2"
}

# The menu bar's items are text on the light bar: the first cluster of dark
# columns is "File", the next one after a gap wider than a word space is
# "to PBASIC". Sets FILE_X, PBASIC_X and MENU_Y in window pixels.
menu_items_found() {
    screenshot "$MAIN" "$E2E_TMP/menu-bar.png"
    local found
    found=$(convert "$E2E_TMP/menu-bar.png" -crop "${MAIN_W}x${BAR}+0+0" +repage -colorspace gray \
        -threshold 50% -negate -scale "${MAIN_W}x1!" -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 && $0 !~ /#000000|gray\(0\)/ { print $1 }' |
        awk 'BEGIN { n = 0 }
             { if (n == 0 || $1 - last > 8) { n++; first[n] = $1 }; last = $1; end[n] = $1 }
             END { if (n >= 2) print int((first[1] + end[1]) / 2), int((first[2] + end[2]) / 2) }')
    [[ -n $found ]] || return 1
    read -r FILE_X PBASIC_X <<<"$found"
    MENU_Y=$((BAR / 2))
}

click_window() {  # window x y, in the window's pixels
    geometry "$1"
    xdotool mousemove $((GEOM_X + $2)) $((GEOM_Y + $3)) click 1
}

focused() { [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]; }

# A click that gives the window the keyboard focus: what is typed next goes there.
click_into() {  # window x y
    click_window "$@"
    wait_until 5 "window $1 to take the keyboard focus" focused "$1"
}

click_to_pbasic() { click_window "$MAIN" "$PBASIC_X" "$MENU_Y"; }

# The open drop-down menu: a viewable override-redirect window that belongs
# to the main window (a window manager keeps such windows of its own).
open_menu() {
    local id main
    main=$(printf '0x%x' "$MAIN")
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable' &&
            xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
            xprop -id "$id" WM_TRANSIENT_FOR | grep -q "# $main\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
menu_is_open() { open_menu >/dev/null; }
menu_is_closed() { ! menu_is_open; }

# Picks "New" or "Close" in the File menu with the keyboard: the first Down
# reaches "New", the second skips the separator to "Close".
choose_file_item() {
    click_window "$MAIN" "$FILE_X" "$MENU_Y"
    wait_until 5 "the File menu to open" menu_is_open
    case $1 in
    New) xdotool key --clearmodifiers Down Return ;;
    Close) xdotool key --clearmodifiers Down Down Return ;;
    *) fail "no File menu item $1" ;;
    esac
}

# Screen place of a control's centre: window, its inner area's top in the
# window, control name.
control_centre() {
    local left top width height
    read -r left top width height <<<"${CONTROLS[$3]}"
    geometry "$1"
    echo $((GEOM_X + $(pixels "$left") + $(pixels "$width") / 2)) \
        $((GEOM_Y + $2 + $(pixels "$top") + $(pixels "$height") / 2))
}

press_main_button() {  # "Open Arms", "Close Arms" or "Move Arms"
    local x y
    read -r x y < <(control_centre "$MAIN" "$BAR" "$1")
    xdotool mousemove "$x" "$y" click 1
}

# Screen place of map pixel (x, y); map pixel (x, y) is map twips (15 x, 15 y).
map_point() { echo $((MAIN_X + MAP_LEFT + $1)) $((MAIN_Y + MAP_TOP + $2)); }

hover_map() {  # x y in map pixels, also outside the map
    local x y
    read -r x y < <(map_point "$1" "$2")
    ((x >= 0 && y >= 0 && x < 1280 && y < 1024)) || fail "map pixel $1,$2 lies off the screen"
    xdotool mousemove "$x" "$y"
}

click_map() {  # x y: a pointer move over the map there, then a left click
    hover_map "$1" "$2"
    xdotool click 1
}

# The arm dialog, borderless, with its controls in its own pixels.
arm_dialog_click() {  # control, or "left arrow"/"right arrow" of the time bar; clicks
    local x y left top width height clicks=${2:-1}
    case $1 in
    "left arrow" | "right arrow")
        read -r left top width height <<<"${CONTROLS[time bar]}"
        geometry "$ARM"
        y=$((GEOM_Y + $(pixels "$top") + $(pixels "$height") / 2))
        if [[ $1 == "left arrow" ]]; then
            x=$((GEOM_X + $(pixels "$left") + 4))
        else
            x=$((GEOM_X + $(pixels "$left") + $(pixels "$width") - 5))
        fi
        ;;
    *) read -r x y < <(control_centre "$ARM" 0 "$1") ;;
    esac
    xdotool mousemove "$x" "$y" click --repeat "$clicks" --delay 50 1
}

arm_dialog_type() {  # text: replaces the direction box's text
    arm_dialog_click "direction box"
    wait_until 5 "the arm dialog to take the keyboard focus" focused "$ARM"
    xdotool key --clearmodifiers ctrl+a
    xdotool type "$1"
}
