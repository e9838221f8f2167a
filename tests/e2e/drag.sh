#!/usr/bin/env bash
# While a button pressed on the map is held, the map hears every move, also
# over the marker and beyond the map, and every press: the guide line
# follows there, and a left press there commits an end outside the map.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program

step "a left press on the map commits the guide line"
hover_map 250 242
xdotool mousedown 1  # the marker jumps under the pointer: centre (3750, 3625)

step "held, the guide line follows the pointer up, over the marker and beyond the map"
column=(250 110 1 111)  # column 250 from row 110 to 220, above the marker (rows 227 to 255)
hover_map 250 100
wait_until 5 "the guide line to run up column 250" map_shows_colour "${column[@]}" "$LINE_COLOUR"
hover_map 255 236  # over the marker: the guide line shrinks beneath it
wait_until 5 "the guide line to leave column 250" map_shows_pristine "${column[@]}"
hover_map 250 -60  # above the map, outside the window: the line reaches the map's top row
wait_until 5 "the guide line to run up to the map's edge" map_shows_colour 250 0 1 221 "$LINE_COLOUR"
xdotool mouseup 1

step "a right press commits nothing; held, left clicks over the marker and beyond the map commit"
hover_map 100 150
xdotool mousedown 3
hover_map 251 242  # over the marker, one pixel right of the centre
xdotool click 1
hover_map 251 -260  # far above the map
xdotool click 1
xdotool mouseup 3
click_map 251 100  # from the end outside the map back onto it

click_to_pbasic
copy_and_expect drag
