#!/usr/bin/env bash
# "New" after a path: the code window shown stays shown, empty; the map
# shows no path and the marker stands on its start; the next "to PBASIC"
# gives the text of nothing recorded.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
move_main_window 0 0  # out of the way of the code window, which is moved too

step "a path and an arm command"
click_map 500 242
click_map 500 60   # up column 500: the guide line stays on this segment
press_main_button "Open Arms"
segment=(410 241 80 1)  # the first segment along row 241, off the guide line
wait_until 5 "the path to be drawn" map_shows_colour "${segment[@]}" "$LINE_COLOUR"
click_to_pbasic
move_window "$(find_window '^PBASIC CODE$')" 660 600
copy_and_expect new_before

step "New empties the code window, which stays shown"
choose_file_item New
wait_until 5 "the File menu to close" menu_is_closed
code=$(find_window '^PBASIC CODE$')
# An empty box gives nothing to copy: what is typed after its end is then all it holds.
click_into "$code" 40 40
xdotool key --clearmodifiers ctrl+End
xdotool type "Z"
copy_code_text "$E2E_TMP/after-new.txt"
[[ $(<"$E2E_TMP/after-new.txt") == Z ]] || fail "the code window held text after New: $(cat -A "$E2E_TMP/after-new.txt")"

step "the map shows no path; the guide line stays where it was"
# The guide line from (7500, 3625) up to (7500, 900) twips: column 500 from
# row 60 to 241, 3 pixels wide; the marker is back on its outline.
wait_until 5 "the map to show the field map" map_is_pristine "498,58 502,243"

click_to_pbasic
copy_and_expect new_after
