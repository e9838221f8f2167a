#!/usr/bin/env bash
# "Open Arms" and "Close Arms" record at once; the arm dialog records a
# timed arm move on its OK, with the direction typed into its box and the
# time set by its scroll bar's arrows, counted at the timer's next tick; its
# CANCEL records nothing, and both keep the choices for the next opening.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
# The code window, centred, then leaves the main window's menu bar free.
move_main_window 0 150

open_arm_dialog() {
    press_main_button "Move Arms"
    ARM=$(find_window '^Move Arms$')
}

close_arm_dialog_with() {  # "arm OK" or "arm CANCEL"
    arm_dialog_click "$1"
    wait_until 5 "the arm dialog to hide" no_visible_window '^Move Arms$'
}

step "the arm buttons"
press_main_button "Open Arms"
press_main_button "Close Arms"

step "the arm dialog: Backward, time up by 3, OK"
open_arm_dialog
geometry "$ARM"
[[ "$GEOM_W $GEOM_H" == "252 118" ]] || fail "arm dialog of $GEOM_W x $GEOM_H pixels"
arm_dialog_type Backward
arm_dialog_click "right arrow" 3
close_arm_dialog_with "arm OK"

step "the arm dialog again: time down by 5, CANCEL"
open_arm_dialog
arm_dialog_click "left arrow" 5
close_arm_dialog_with "arm CANCEL"

step "once more: OK as it stands"
open_arm_dialog
close_arm_dialog_with "arm OK"

step "and again: Forward, time up by 1, OK"
open_arm_dialog
arm_dialog_type Forward
arm_dialog_click "right arrow"
close_arm_dialog_with "arm OK"

# The timer counts the dialog's lines at its next tick, every 100 ms: the
# text then holds 1 + 1 at once and 1 + 1 + 1 from the dialog.
counted() {
    click_to_pbasic
    copy_code_text "$E2E_TMP/counted.txt"
    grep -q 'RghtMax  CON 5' "$E2E_TMP/counted.txt"
}
wait_until 5 "the timer to count the dialog's last line" counted
copy_and_expect arms
