#!/usr/bin/env bash
# The pointer jumps from outside the main window onto the map and clicks
# there, in one command, so that the press follows the move at once: the
# move counts, and the click commits the guide line it set, as a move there
# and then a click would.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program

step "from outside the window, one command moves onto map pixel (100, 100) and clicks"
read -r x y < <(map_point 100 100)
xdotool mousemove "$x" "$y" click 1
# The marker is centred on the guide line's end (1500, 3625): left 1235, top 3410 twips.
marker_at_line_end() {
    screenshot "$MAIN" "$E2E_TMP/main.png"
    map_box_equals_picture "$E2E_TMP/main.png" 82 227 "$ASSETS_DIR/robot_marker.bmp"
}
wait_until 5 "the marker to stand at (82, 227)" marker_at_line_end

click_to_pbasic
copy_and_expect jump_and_click
