#!/usr/bin/env bash
# The code window: its OK hides it and "to PBASIC" brings it back, at its
# place, with its text replaced; a size below its minimum is set back, also
# while a window manager resizes it, and the window still comes back at its
# place after that; its own close from the title bar closes it alone, and the
# next "to PBASIC" makes it anew.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
move_main_window 0 0  # out of the way of the code window, which is moved too

code_window_ok() {
    local code x y
    code=$(find_window '^PBASIC CODE$')
    read -r x y <<<"$(code_window_button "$code")"
    click_window "$code" "$x" "$y"
}

# The OK button's centre in the window's pixels, by the window's layout: the
# outer size is the widget's plus a frame of 120 x 510 twips; the button,
# 1455 x 375, stands at left W / 2 - 1455 / 2 and top H - 2 x 375 - 130.
code_window_button() {
    geometry "$1"
    local outer_w=$((GEOM_W * 15 + 120)) outer_h=$((GEOM_H * 15 + 510))
    local left top
    left=$(pixels "$(awk -v w="$outer_w" 'BEGIN { print w / 2 - 1455 / 2 }')")
    top=$(pixels $((outer_h - 2 * 375 - 130)))
    echo $((left + $(pixels 1455) / 2)) $((top + $(pixels 375) / 2))
}

# The program lays the window out once it has heard of a new size, which the
# X server may show before: a click that came too early lands in the text
# box, and is tried again, five times at most.
ok_hides_the_code_window() {
    local try
    for try in 1 2 3 4 5; do
        code_window_ok
        wait_for 1 no_visible_window '^PBASIC CODE$' && return 0
    done
    screenshot "$code" "$E2E_TMP/code-window.png"  # kept with the logs
    return 1
}

# OK hides the code window, and "to PBASIC" brings the same one back at the
# place and size it had.
hide_and_show_again() {  # what came before
    local x y width height
    geometry "$code"
    x=$GEOM_X y=$GEOM_Y width=$GEOM_W height=$GEOM_H
    ok_hides_the_code_window || fail "the code window did not hide at its OK"
    click_to_pbasic
    [[ $(find_window '^PBASIC CODE$') == "$code" ]] || fail "a new code window came in place of the hidden one"
    geometry_is "$code" "$x" "$y" "$width" "$height" ||
        fail "$1, the code window came back at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H, not at $x,$y, $width x $height"
}

step "to PBASIC shows the code window at its design size: 8925 x 5820 twips"
press_main_button "Open Arms"
click_to_pbasic
code=$(find_window '^PBASIC CODE$')
size_is "$code" 595 388 || fail "code window of $GEOM_W x $GEOM_H pixels"
first_x=$GEOM_X first_y=$GEOM_Y
move_window "$code" 660 560  # the frame wholly on the screen, where mutter keeps it
moved_x=$GEOM_X moved_y=$GEOM_Y

step "the user types into it; OK hides it"
click_into "$code" 40 40
xdotool key --clearmodifiers ctrl+End
xdotool type "typed by the user"
copy_code_text "$E2E_TMP/edited.txt"
[[ $(tail -c 17 "$E2E_TMP/edited.txt") == "typed by the user" ]] || fail "typing did not reach the code window"
code_window_ok
wait_until 5 "the code window to hide" no_visible_window '^PBASIC CODE$'

step "to PBASIC brings it back, where it was, with its text replaced"
press_main_button "Close Arms"
click_to_pbasic
shown=$(find_window '^PBASIC CODE$')
[[ $shown == "$code" ]] || fail "a new code window came in place of the hidden one"
geometry_is "$code" "$moved_x" "$moved_y" 595 388 || fail "the code window came back at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H"
copy_and_expect code_window

step "a size below the minimum is set back to 1000 x 900 twips outer"
# Less the frame of 120 x 510 twips: 880 x 390 twips, 59 x 26 pixels.
smaller_than() { geometry "$1"; ((GEOM_W < $2 && GEOM_H < $3)); }
# Set back once, the window tells any window manager that least size, so
# that one offers none smaller while the user drags the frame.
# The hint may follow the size that the window already has.
tells_least_size() { xprop -id "$code" WM_NORMAL_HINTS | grep -q 'minimum size: 59 by 26'; }
least_size_told() { wait_until 5 "the code window to tell 59 by 26 as its least size" tells_least_size; }
if frames_take_pointer; then
    step "so while the user drags the frame's lower-right corner far up and left"
    geometry "$code"
    frame_extents "$code"
    corner_x=$((GEOM_X + GEOM_W + FRAME_RIGHT - 3)) corner_y=$((GEOM_Y + GEOM_H + FRAME_BOTTOM - 2))
    far_x=$((GEOM_X - 20)) far_y=$((GEOM_Y - 10))  # beyond the window's top-left
    # The window manager takes the first move as the start of the drag, and
    # resizes with the moves after it: the pointer goes on until it does.
    xdotool mousemove "$corner_x" "$corner_y" mousedown 1 mousemove $((corner_x - 5)) $((corner_y - 5))
    drag_step=0
    dragged_smaller() {
        drag_step=$((drag_step + 1))
        xdotool mousemove $((corner_x - 5 - drag_step)) $((corner_y - 5 - drag_step))
        smaller_than "$code" 595 388
    }
    wait_until 5 "the window manager to resize the code window with the drag" dragged_smaller
    xdotool mousemove $((corner_x - 300)) $((corner_y - 200))
    xdotool mousemove "$far_x" "$far_y"
    wait_for 5 geometry_is "$code" "$moved_x" "$moved_y" 59 26 ||
        fail "while the frame is held the code window stands at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H, not at $moved_x,$moved_y at its minimum"
    # A hand lets go long after the program has handed its place back to the
    # frame once it set the size back; a script must wait for that.
    places_by_frame() { xprop -id "$code" WM_NORMAL_HINTS | grep -q 'window gravity: NorthWest'; }
    wait_until 5 "the code window to be placed by its frame again" places_by_frame
    xdotool mouseup 1
    step "the frame let go, the window stands where it stood, and comes back there"
    # The window manager hands the focus over only once it has dealt with the release.
    xdotool windowactivate --sync "$MAIN"
    geometry_is "$code" "$moved_x" "$moved_y" 59 26 ||
        fail "after the drag the code window stands at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H, not at $moved_x,$moved_y"
    hide_and_show_again "after the drag"
    # Once the window manager has done a later request, the size still holds.
    move_window "$code" 700 600
    size_is "$code" 59 26 || fail "the window manager left the code window at $GEOM_W x $GEOM_H"
    least_size_told
    xdotool windowsize "$code" 595 388
    wait_until 5 "the code window to take its design size again" size_is "$code" 595 388
fi
step "so after a request for 10 x 10 pixels, with the window at its place"
geometry "$code"
x=$GEOM_X y=$GEOM_Y
xdotool windowsize "$code" 10 10
wait_for 5 geometry_is "$code" "$x" "$y" 59 26 ||
    fail "after the request the code window stands at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H, not at $x,$y at its minimum"
least_size_told

step "made larger again, OK and to PBASIC bring it back at the same place, round after round"
xdotool windowsize "$code" 300 200
wait_until 5 "the code window to take 300 x 200 pixels" size_is "$code" 300 200
for round in 1 2 3; do hide_and_show_again "in round $round"; done

step "its own close from the title bar closes it alone"
close_from_title_bar "$code"
wait_until 5 "the code window to go" no_window '^PBASIC CODE$'
program_running || fail "the program ended with the code window"
[[ $(visible_window '^Wayloom$') == "$MAIN" ]] || fail "the main window went with the code window"

step "the next to PBASIC makes it anew, centred at its design size as the first one"
click_to_pbasic
code=$(find_window '^PBASIC CODE$')
geometry_is "$code" "$first_x" "$first_y" 595 388 || fail "new code window at $GEOM_X,$GEOM_Y, $GEOM_W x $GEOM_H"
copy_and_expect code_window
