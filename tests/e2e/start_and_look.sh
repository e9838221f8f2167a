#!/usr/bin/env bash
# The main window at start: its size, the field map at its place with the
# marker on the map's lower-right robot outline and the guide line at its
# design place; then a real click draws the committed segment and moves the
# marker. The main window keeps its fixed size and offers no maximise.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program

step "the main window's inner area is 640 pixels wide, below a menu bar"
((MAIN_W == 640)) || fail "main window $MAIN_W pixels wide"
((BAR > 0)) || fail "no menu bar above the inner area (window $MAIN_H high)"

step "the map shows the field map, all but the guide line's visible part"
# The guide line (5880, 3600)-(7080, 3600) twips, 3 pixels wide, shows from
# the marker's right edge (6110 twips, pixel 407) to pixel 472, rows 239 to 241.
guide_line="407,239 473,241"
wait_until 10 "the map to show the field map" map_is_pristine "$guide_line"
start_shot=$E2E_TMP/start.png
cp "$E2E_TMP/main.png" "$start_shot"
region_is_colour "$start_shot" 407 239 65 3 "$LINE_COLOUR" || fail "the guide line is not drawn at its design place"

step "the marker lies exactly over the lower-right robot outline"
# With no box left out over it, the comparison above already found the
# marker's 35 x 29 pixels at (372, 227) equal to the map beneath.
map_box_equals_picture "$start_shot" 372 227 "$ASSETS_DIR/robot_marker.bmp" || fail "the marker is not at (372, 227)"

step "a click on the map draws the committed segment, which stays"
# Up from the centre (5845, 3625) to (5845, 1500): column 389, rows 100 to 241.
click_map 390 100
hover_map 150 100  # the guide line goes off along row 100
segment=(389 170 1 51)  # the part of it that crosses the ramp, no black there in the field map
region_is_colour "$ASSETS_DIR/field_map.bmp" "${segment[@]}" "$LINE_COLOUR" 0 0 && fail "the field map is black where the segment goes"
wait_until 5 "the committed segment to be drawn" map_shows_colour "${segment[@]}" "$LINE_COLOUR"
# The marker is centred on the end: left 5845 - 265 = 5580, top 1500 - 215 = 1285 twips.
map_box_equals_picture "$E2E_TMP/main.png" 372 86 "$ASSETS_DIR/robot_marker.bmp" || fail "the marker did not move to the end"

click_to_pbasic
copy_and_expect start_and_look

step "the main window keeps its fixed size and offers no maximise"
fixed_w=$MAIN_W fixed_h=$MAIN_H
# What the program asks of any window manager: its size as the least and the
# largest, and neither a maximise function nor a maximise button by the
# Motif hints (flags: functions 1, decorations 2; "all" 1, maximise 16 and 64).
hints=$(xprop -id "$MAIN" WM_NORMAL_HINTS)
{ grep -q "minimum size: $fixed_w by $fixed_h" <<<"$hints" && grep -q "maximum size: $fixed_w by $fixed_h" <<<"$hints"; } ||
    fail "the main window's size hints: $hints"
read -r -a motif <<<"$(xprop -id "$MAIN" _MOTIF_WM_HINTS | awk -F' = ' '/= / { gsub(",", ""); print $2 }')"
((${#motif[@]} >= 3)) || fail "the main window has no Motif hints"
((!(motif[0] & 1) || !(motif[1] & (1 | 16)))) || fail "the main window offers a maximise function: ${motif[*]}"
((!(motif[0] & 2) || !(motif[2] & (1 | 64)))) || fail "the main window asks for a maximise button: ${motif[*]}"
if under_window_manager; then
    actions=$(property_atoms "$MAIN" _NET_WM_ALLOWED_ACTIONS)
    grep -qx _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the window manager offers no close: $actions"
    ! grep -E '^_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)$' <<<"$actions" ||
        fail "the window manager offers to maximise or resize the main window"
    # A resize request, and a double click on the title bar, which maximises
    # a window that may be maximised.
    xdotool windowsize "$MAIN" 300 200
    frame_extents "$MAIN"
    xdotool mousemove $((MAIN_X + MAIN_W / 2)) $((MAIN_Y - FRAME_TOP / 2)) click --repeat 2 --delay 80 1
    # Once the window manager has done a later request, the size is as it was.
    move_main_window 20 20
    size_is "$MAIN" "$fixed_w" "$fixed_h" || fail "the main window became $GEOM_W x $GEOM_H"
fi
