#!/usr/bin/env bash
# Characters that the code window could mistake for its own line breaks and
# signs, pasted into the recorded text, come back byte for byte when the code
# window's text is copied out: the line and paragraph separators, and the
# signs that the code window shows for a lone CR and a lone LF.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
move_main_window 0 0  # out of the way of the code window

# x, U+2028, y, U+2029, z, U+240D, w, U+240A, v in UTF-8.
pasted='x\xe2\x80\xa8y\xe2\x80\xa9z\xe2\x90\x8dw\xe2\x90\x8av'
printf '%b' "$pasted" | xclip -i -selection clipboard -t UTF8_STRING >/dev/null 2>&1
wait_until 5 "the characters to reach the clipboard" clipboard_is "$(printf '%b' "$pasted")"

step "a move, then the characters pasted at the end of the recorded text, then a move"
click_map 390 100
wait_until 5 "the main window to take the keyboard focus" focused "$MAIN"
# From the map the fifth Tab reaches the recorded text, with the caret at its end.
xdotool key --clearmodifiers Tab Tab Tab Tab Tab ctrl+v
click_map 500 100

step "to PBASIC: the copied text holds each pasted character as it was"
click_to_pbasic
find_window '^PBASIC CODE$' >/dev/null
copy_and_expect pasted_characters
