#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without errors, warnings or hints.
set -euo pipefail
entry=$1
if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "FAIL: desktop-file-validate not found (Debian package desktop-file-utils)" >&2
  exit 1
fi
output=$(desktop-file-validate "$entry" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
  echo "$output" >&2
  echo "FAIL: desktop-file-validate $entry" >&2
  exit 1
fi
