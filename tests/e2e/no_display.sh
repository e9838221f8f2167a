#!/usr/bin/env bash
# With no display to show its windows on, the program says so in one line
# on stderr and ends with a status other than 0: DISPLAY unset (case
# "unset"), empty (case "empty"), or naming a display where no X server
# runs (case "no-server", with no locale set, as on a fresh machine), or
# unset on a Wayland session where nothing answers (case "wayland-only").
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# A display number with neither a lock file nor a socket of an X server.
unused_display() {
    local n
    for ((n = 990; n > 900; n--)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo ":$n"; return; }
    done
    fail "no unused display number"
}

case $CASE in
unset) run=(env -u DISPLAY) ;;
empty) run=(env DISPLAY=) ;;
no-server) run=(env -u LC_ALL -u LC_CTYPE -u LANG DISPLAY="$(unused_display)") ;;
wayland-only) run=(env -u DISPLAY WAYLAND_DISPLAY=wayloom-e2e-nothing-here XDG_SESSION_TYPE=wayland) ;;
*) fail "case unset, empty, no-server or wayland-only, not '$CASE'" ;;
esac

status=0
timeout 20 "${run[@]}" "$WAYLOOM" >"$E2E_TMP/stdout.log" 2>"$E2E_TMP/stderr.txt" || status=$?
cat "$E2E_TMP/stderr.txt"
((status != 0 && status != 124)) || fail "the program ended with status $status"
[[ $(wc -l <"$E2E_TMP/stderr.txt") == 1 ]] || fail "stderr holds $(wc -l <"$E2E_TMP/stderr.txt") lines, not one"
grep -qi 'display' "$E2E_TMP/stderr.txt" || fail "stderr does not speak of the display"
grep -q "^$(basename "$WAYLOOM"): " "$E2E_TMP/stderr.txt" || fail "stderr does not begin with the program's name"
[[ $CASE != wayland-only ]] || grep -q 'Wayland' "$E2E_TMP/stderr.txt" || fail "stderr does not speak of Wayland"
