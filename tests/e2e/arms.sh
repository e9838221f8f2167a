#!/usr/bin/env bash
# "Open Arms" and "Close Arms" record at once; the arm dialog records a
# timed arm move on its OK, with the direction typed into its box and the
# time set by its scroll bar's arrows, counted at the timer's next tick; its
# CANCEL records nothing, and both keep the choices for the next opening.
# The dialog is undecorated, and "Move Arms" brings it back to the front.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_program
# The arm dialog, centred on the screen, then stands over the main window's
# right part, and the code window, centred too, leaves its menu bar free.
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
arm_w=$GEOM_W arm_h=$GEOM_H

step "the arm dialog asks for no decorations, and a window manager frames it with none"
# Motif hints: flags with the decorations bit (2), and no decorations.
read -r -a motif <<<"$(xprop -id "$ARM" _MOTIF_WM_HINTS | awk -F' = ' '/= / { gsub(",", ""); print $2 }')"
((${#motif[@]} >= 3 && (motif[0] & 2) && motif[2] == 0)) || fail "the arm dialog's Motif hints: ${motif[*]:-none}"
if under_window_manager; then
    frame_extents "$ARM"
    [[ "$FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM" == "0 0 0 0" ]] ||
        fail "the arm dialog's frame adds $FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM"
    size_is "$(outer_window "$ARM")" "$arm_w" "$arm_h" || fail "the arm dialog's frame is $GEOM_W x $GEOM_H"
fi

step "the main window clicked over the arm dialog; Move Arms brings the dialog back to the front"
click_window "$MAIN" 200 $((BAR + 297))  # a bare spot of the inner area: (3000, 4450) twips
under_window_manager || xdotool windowraise "$MAIN"  # a window manager raises a window clicked into
wait_until 5 "the main window to stand over the arm dialog" stacked_above "$MAIN" "$ARM"
press_main_button "Move Arms"
wait_until 5 "the arm dialog to come to the front" stacked_above "$ARM" "$MAIN"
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
