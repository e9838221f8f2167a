#!/usr/bin/env bash
# "Close" in the File menu (case "menu"), the main window's close request
# (case "request") and, under a window manager, the close button of its
# title bar (case "title-bar") end the program at once with status 0, with
# the code window and the arm dialog open: no window of it is left.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
[[ $CASE == menu || $CASE == request || $CASE == title-bar ]] || fail "case menu, request or title-bar, not '$CASE'"
[[ $CASE != title-bar ]] || under_window_manager || fail "no title bar without a window manager"
start_x
start_program
move_main_window 0 0  # out of the way of the code window, which is moved too

step "all three windows open"
press_main_button "Open Arms"
press_main_button "Move Arms"
find_window '^Move Arms$' >/dev/null
click_to_pbasic
move_window "$(find_window '^PBASIC CODE$')" 660 600
copy_and_expect close
for name in '^Wayloom$' '^PBASIC CODE$' '^Move Arms$'; do
    window_shown "$name" || fail "no window $name on the screen"
done

step "close by $CASE"
case $CASE in
menu) choose_file_item Close ;;
request) "$SEND_CLOSE" "$MAIN" ;;
title-bar) close_from_title_bar "$MAIN" ;;
esac
wait_for_exit
((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
no_window 'Wayloom|PBASIC CODE|Move Arms' || fail "a window of the program is left"
