#!/usr/bin/env bash
# The program given loads no Qt library.
set -euo pipefail
libraries=$(ldd "$1")
if grep -i 'libQt' <<<"$libraries"; then
    echo "FAIL: $1 loads Qt" >&2
    exit 1
fi
echo "$1 loads no Qt library"
