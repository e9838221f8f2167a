#!/usr/bin/env bash
# A path of commits in every direction: one, two and three pieces across,
# one and two pieces up and down, each measured from the end of the last.
# Only the last pointer move before a click counts.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program

step "draw a path; the arithmetic of each move stands in expected/path.txt"
hover_map 500 100
click_map 600 242  # far right
click_map 10 240   # far left: three pieces
click_map 40 0     # up to the top row
click_map 12 276   # down to the bottom row: two pieces
click_map 300 270
click_map 300 150
hover_map 450 60   # away: the guide line goes up from (300, 150)

step "every segment stays drawn"
# Along row 241 (y 3625 twips) from 10 to 600, column 10 from 0 to 276,
# row 276 from 10 to 300 (the line's lower half lies beyond the map), column
# 300 from 150 to 276; sampled where neither the marker nor another line lies.
wait_until 5 "the last segment to be drawn" map_shows_colour 300 170 1 100 "$LINE_COLOUR"
for box in "20 241 570 1" "10 5 1 230" "20 275 270 1"; do
    read -r x y width height <<<"$box"
    region_is_colour "$E2E_TMP/main.png" "$x" "$y" "$width" "$height" "$LINE_COLOUR" || fail "segment $box is not drawn"
done
if [[ -n ${E2E_OUTPUT:-} ]]; then  # a picture of the main window with a path on it
    mkdir -p "$E2E_OUTPUT"
    cp "$E2E_TMP/main.png" "$E2E_OUTPUT/wayloom.png"
fi

click_to_pbasic
copy_and_expect path
