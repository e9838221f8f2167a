# Shared by the end-to-end tests: each test sources this file, calls
# e2e_init with its arguments (the program, the close-request sender, a
# case), starts its own X server and the program, drives it with real
# pointer and key input (scripts/x11/drive.sh), and checks what shows on the
# screen and what reaches the clipboard. Each test runs bare and again under
# a window manager (E2E_WINDOW_MANAGER=openbox); the window checks also run
# under GNOME's compositor (E2E_WINDOW_MANAGER=mutter).

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11/drive.sh"

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
EXPECTED_DIR=$E2E_DIR/expected
ASSETS_DIR=$E2E_DIR/../../assets

# Colour of the drawn path and of the guide line: the toolkit's default text colour.
LINE_COLOUR=000000

MAP_WIDTH=621
MAP_HEIGHT=277

e2e_init() {
    [[ $# -ge 2 ]] || fail "usage: $0 PROGRAM CLOSE-REQUEST-SENDER [CASE]"
    CASE=${3:-}
    RERUN_COMMAND=("$0" "$@")
    drive_init "$1" "$2" xclip compare identify
}

under_window_manager() { [[ -n $E2E_WINDOW_MANAGER ]]; }

# Pixels of a box of the map on a screenshot, in the map's own pixels,
# that are not of the given colour.
off_colour_pixels() {  # file x y width height colour [origin-x origin-y]
    local origin_x=${7:-$MAP_LEFT} origin_y=${8:-$MAP_TOP}
    convert "$1" -crop "$4x$5+$((origin_x + $2))+$((origin_y + $3))" +repage -depth 8 txt:- |
        awk -v c="#$6" 'NR > 1 && toupper($3) != toupper(c) { n++ } END { print n + 0 }'
}

region_is_colour() { [[ $(off_colour_pixels "$@") == 0 ]]; }

# Takes a screenshot of the main window and checks that a box of the map
# has the given colour all over.
map_shows_colour() {  # x y width height colour
    screenshot "$MAIN" "$E2E_TMP/main.png"
    region_is_colour "$E2E_TMP/main.png" "$@"
}

# Number of pixels in which two pictures of one size differ.
differing_pixels() { { compare -metric AE "$1" "$2" null: 2>&1 || true; } | awk '{ print $1 }'; }

# Pixels in which the map on the screenshot differs from the pristine field
# map, leaving out the boxes given as "x0,y0 x1,y1" (inclusive map pixels).
map_differences() {  # file [box...]
    local file=$1 box
    shift
    local blank=(+antialias -fill magenta)
    for box in "$@"; do blank+=(-draw "rectangle $box"); done
    convert "$file" -crop "${MAP_WIDTH}x${MAP_HEIGHT}+$MAP_LEFT+$MAP_TOP" +repage "${blank[@]}" "$E2E_TMP/map-seen.png"
    convert "$ASSETS_DIR/field_map.bmp" -alpha off "${blank[@]}" "$E2E_TMP/map-pristine.png"
    differing_pixels "$E2E_TMP/map-seen.png" "$E2E_TMP/map-pristine.png"
}

map_is_pristine() {  # [box...]
    screenshot "$MAIN" "$E2E_TMP/main.png"
    [[ $(map_differences "$E2E_TMP/main.png" "$@") == 0 ]]
}

# A box of the map on a screenshot compared with a picture of the same size.
map_box_equals_picture() {  # file x y picture
    local size
    size=$(identify -format '%wx%h' "$4")
    convert "$1" -crop "$size+$((MAP_LEFT + $2))+$((MAP_TOP + $3))" +repage "$E2E_TMP/box.png"
    [[ $(differing_pixels "$E2E_TMP/box.png" "$4") == 0 ]]
}

# A box of the map on a screenshot compared with the same box of the pristine field map.
map_box_is_pristine() {  # file x y width height
    convert "$1" -crop "$4x$5+$((MAP_LEFT + $2))+$((MAP_TOP + $3))" +repage "$E2E_TMP/box.png"
    convert "$ASSETS_DIR/field_map.bmp" -alpha off -crop "$4x$5+$2+$3" +repage "$E2E_TMP/box-pristine.png"
    [[ $(differing_pixels "$E2E_TMP/box.png" "$E2E_TMP/box-pristine.png") == 0 ]]
}

map_shows_pristine() {  # x y width height
    screenshot "$MAIN" "$E2E_TMP/main.png"
    map_box_is_pristine "$E2E_TMP/main.png" "$@"
}

clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
clipboard_is_not() {
    local now
    now=$(xclip -o -selection clipboard 2>/dev/null) && [[ $now != "$1" ]]
}

# Copies the whole text of the code window's text box (click into it,
# ctrl+a, ctrl+c) into a file, byte for byte.
copy_code_text() {  # file
    local code sentinel="nothing copied yet $RANDOM"
    code=$(find_window '^PBASIC CODE$')
    printf '%s' "$sentinel" | xclip -i -selection clipboard >/dev/null 2>&1
    wait_until 5 "the clipboard to be cleared" clipboard_is "$sentinel"
    click_into "$code" 40 40
    xdotool key --clearmodifiers ctrl+a ctrl+c
    wait_until 5 "the copy to reach the clipboard" clipboard_is_not "$sentinel"
    xclip -o -selection clipboard >"$1"
}

# Compares a text byte for byte with expected/NAME.txt, which is written in
# printf %b notation: "#" lines are notes, line ends in the file are not part
# of the text, every CR LF and TAB is written out as \r\n and \t.
expect_text() {  # name file
    local expected=$E2E_TMP/expected-$1.txt
    printf '%b' "$(grep -v '^#' "$EXPECTED_DIR/$1.txt" | tr -d '\r\n')" >"$expected"
    if ! cmp -s "$expected" "$2"; then
        echo "the text differs from expected/$1.txt (^M is CR, ^I is TAB, $ is LF):" >&2
        diff -u --label expected --label copied <(cat -A "$expected") <(cat -A "$2") >&2 || true
        fail "text of $1"
    fi
}

copy_and_expect() {  # name
    copy_code_text "$E2E_TMP/copied-$1.txt"
    expect_text "$1" "$E2E_TMP/copied-$1.txt"
}

# The window's atoms in a property of it, one a line.
property_atoms() {  # window property
    xprop -id "$1" "$2" 2>/dev/null | awk -F' = ' '/= / { gsub(", ", "\n", $2); print $2 }'
}

# The outer window of the first is above that of the second: the root lists
# its children from the top of the stack down.
stacked_above() {  # window window
    local upper lower
    upper=$(outer_window "$1") lower=$(outer_window "$2")
    xwininfo -root -children | awk -v upper="$upper" -v lower="$lower" '
        $1 == upper { print "above"; exit } $1 == lower { print "below"; exit }' | grep -q above
}
