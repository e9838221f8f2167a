#!/usr/bin/env bash
# The main window appears under a pointer that rests on the map, and a click
# there with no motion commits the guide line where it stands at start: the
# window's appearing moves nothing, and neither does the click.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x

step "a first start shows where the map appears; that program is ended"
start_program
first_place="$MAIN_X $MAIN_Y"
read -r rest_x rest_y < <(map_point 100 100)  # away from the marker and the guide line
kill "$APP_PID"
wait_for_exit
wait_until 5 "the main window to go" no_window '^Wayloom$'

step "the pointer rests on that place of the map while the program starts"
xdotool mousemove "$rest_x" "$rest_y"
start_program
[[ "$MAIN_X $MAIN_Y" == "$first_place" ]] || fail "the main window appeared at $MAIN_X $MAIN_Y, not at $first_place"
guide_line="407,239 473,241"  # as in start_and_look.sh
wait_until 10 "the map to show the field map and the guide line at its design place" map_is_pristine "$guide_line"

step "a click with no motion commits the guide line at its design place"
xdotool click 1
# The marker is centred on the line's end (7080, 3600): left 6815, top 3385 twips.
marker_at_line_end() {
    screenshot "$MAIN" "$E2E_TMP/main.png"
    map_box_equals_picture "$E2E_TMP/main.png" 454 226 "$ASSETS_DIR/robot_marker.bmp"
}
wait_until 5 "the marker to stand at (454, 226)" marker_at_line_end

click_to_pbasic
copy_and_expect resting_pointer
