#!/usr/bin/env bash
# Building the target must fail, and for the reason given, not another.
set -uo pipefail
cmake=$1 build=$2 target=$3 reason=$4
output=$("$cmake" --build "$build" --target "$target" 2>&1)
status=$?
if ((status == 0)); then
    echo "FAIL: $target built" >&2
    exit 1
fi
if ! grep -qF "$reason" <<<"$output"; then
    echo "$output" >&2
    echo "FAIL: $target did not fail with: $reason" >&2
    exit 1
fi
echo "$target does not build: $reason"
