#!/usr/bin/env bash
# "cmake --install" into a fresh prefix puts exactly three files there: the
# program, which runs from there, its desktop entry, which the freedesktop
# validator accepts without a remark, and its 64 x 64 icon under the name
# that the entry gives.
set -euo pipefail
cmake=$1 build=$2 validate=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/wayloom-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

program=bin/wayloom
entry=share/applications/wayloom.desktop
icon=share/icons/hicolor/64x64/apps/wayloom.png
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "$program" "$entry" "$icon" | sort)
[[ $installed == "$wanted" ]] || fail "installed files differ from the three wanted ones:"$'\n'"$installed"

[[ -x $prefix/$program ]] || fail "$program is not executable"
# Started from the prefix with no display, it says so and ends with status 1.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$program" 2>&1 >/dev/null) || status=$?
((status == 1)) || fail "the installed program ended with status $status, not 1"
[[ $message == *DISPLAY* ]] || fail "the installed program did not name the missing display: $message"

remarks=$("$validate" "$prefix/$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $remarks"
[[ -z $remarks ]] || fail "desktop-file-validate remarks: $remarks"
value() { sed -n "s/^$1=//p" "$prefix/$entry"; }
[[ $(value Type) == Application ]] || fail "Type is $(value Type)"
[[ $(value Name) == Wayloom ]] || fail "Name is $(value Name)"
[[ $(value Exec) == "$(basename "$program")" ]] || fail "Exec is $(value Exec), not the installed program"
[[ $(value Icon) == "$(basename "$icon" .png)" ]] || fail "Icon is $(value Icon), not the installed icon"

# The icon's PNG header: signature, then the IHDR chunk with width and height.
header=$(od -An -tx1 -N24 "$prefix/$icon" | tr -d ' \n')
[[ ${header:0:16} == 89504e470d0a1a0a && ${header:24:8} == 49484452 ]] || fail "$icon is not a PNG"
((16#${header:32:8} == 64 && 16#${header:40:8} == 64)) || fail "$icon is not 64 x 64 pixels"
echo "installed and checked: $program, $entry, $icon"
