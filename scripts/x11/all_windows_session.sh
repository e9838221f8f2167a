#!/usr/bin/env bash
# One session that uses all three windows: moves and clicks on the map,
# "to PBASIC", "Move Arms" with its OK, then "Close" in the File menu. The
# program must end with status 0 and without a sanitizer report, so that a
# sanitized build that finds a leak at the exit, or any other fault, fails
# here: the sanitized build's test leak_free_session runs it. scripts/bench
# runs the same session to measure peak memory.
source "$(dirname "$0")/drive.sh"
drive_init "$@"
start_x
start_program
move_main_window 0 0  # out of the way of the code window, which appears centred

step "moves and clicks on the map"
for point in "300 241" "300 100" "500 100" "500 200" "150 200"; do
    click_map $point
done
press_main_button "Open Arms"

step "to PBASIC"
click_to_pbasic
find_window '^PBASIC CODE$' >/dev/null

step "Move Arms, OK"
press_main_button "Move Arms"
ARM=$(find_window '^Move Arms$')
arm_dialog_click "arm OK"
wait_until 5 "the arm dialog to hide" no_visible_window '^Move Arms$'

step "Close"
choose_file_item Close
wait_for_exit
((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
if grep -qE 'Sanitizer|runtime error' "$E2E_TMP/program-stderr.log"; then
    cat "$E2E_TMP/program-stderr.log" >&2
    fail "a sanitizer reported a fault"
fi
