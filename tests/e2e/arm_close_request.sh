#!/usr/bin/env bash
# The arm dialog has no title bar, yet a window manager may still ask it to
# close: Alt+F4 under openbox; elsewhere the request is sent as a window
# manager sends it (WM_DELETE_WINDOW), since mutter hears no test keys.
# Such a request hides the dialog as its CANCEL does: "Move Arms" shows the
# same dialog again with the direction and the time as they were, and a
# count typed into its pending count is still counted.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
move_main_window 0 150

step "the arm dialog: time up by 3, Backward, and 7 typed into its pending count"
press_main_button "Move Arms"
ARM=$(find_window '^Move Arms$')
arm_dialog_click "right arrow" 3
arm_dialog_type Backward
# From the direction box past the time shown, the time bar and OK; the caret
# stands behind the count's "0".
xdotool key --clearmodifiers Tab Tab Tab Tab BackSpace 7

step "a close request to the arm dialog hides it"
if [[ $E2E_WINDOW_MANAGER == openbox ]]; then
    xdotool key --clearmodifiers alt+F4
else
    "$SEND_CLOSE" "$ARM"
fi
wait_until 5 "the arm dialog to hide" no_visible_window '^Move Arms$'
program_running || fail "the program ended with the arm dialog"

step "Move Arms shows the same dialog, whose OK records Backward at 130"
press_main_button "Move Arms"
[[ $(find_window '^Move Arms$') == "$ARM" ]] || fail "a new arm dialog came in place of the hidden one"
arm_dialog_click "arm OK"
wait_until 5 "the arm dialog to hide" no_visible_window '^Move Arms$'
# The timer counts the typed 7 and the OK's line at its ticks, every 100 ms.
counted() {
    click_to_pbasic
    copy_code_text "$E2E_TMP/counted.txt"
    grep -q 'RghtMax  CON 8' "$E2E_TMP/counted.txt"
}
wait_until 5 "the timer to count the pending count and the line" counted
copy_and_expect arm_close_request
