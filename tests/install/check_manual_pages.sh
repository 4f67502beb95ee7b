#!/usr/bin/env bash
# Every manual page must format without a single groff warning; skipped without groff.
set -euo pipefail
if ! command -v groff >/dev/null 2>&1; then
  echo "groff not found; skipping"
  exit 77
fi
failures=0
for page in "$@"; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    echo "FAIL: groff warns about $page" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
