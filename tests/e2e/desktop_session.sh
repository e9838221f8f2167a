#!/usr/bin/env bash
# Started from a terminal of a Wayland desktop session, as on GNOME or KDE,
# with no platform asked for: the program shows its main window on the X
# display (XWayland there) and says nothing at all; "Close" ends it with
# status 0. Under a compositor WAYLAND_DISPLAY names the compositor; on an
# X server alone it names a display where nothing answers. As in a desktop
# session, a session bus is there.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_x
start_session_bus
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
[[ -n ${WAYLAND_DISPLAY:-} ]] || export WAYLAND_DISPLAY=wayloom-e2e-nothing-here
start_program

step "the main window on the X display, and nothing said"
[[ -n $MAIN ]] || fail "no main window"
[[ ! -s $E2E_TMP/program-stderr.log ]] || fail "the program said: $(cat "$E2E_TMP/program-stderr.log")"

step "Close ends it with status 0"
choose_file_item Close
wait_for_exit
((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
[[ ! -s $E2E_TMP/program-stderr.log ]] || fail "the program said: $(cat "$E2E_TMP/program-stderr.log")"
