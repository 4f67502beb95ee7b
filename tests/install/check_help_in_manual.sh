#!/usr/bin/env bash
# A program's --help and its manual page must name the same commands and options, and the manual
# every set of option values that the help offers.
# check_help_in_manual.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1 page=$2
name=$(basename "$program")
if ! command -v groff >/dev/null 2>&1; then
  echo "groff not found; skipping"
  exit 77
fi
help=$("$program" --help) || { echo "FAIL: $program --help exited with $?" >&2; exit 1; }
# The examples call other programs with options of their own.
manual=$(groff -man -Tascii -P-cbou -rLL=300n "$page" 2>/dev/null | sed '/^EXAMPLES/,$d')

options() { grep -oE -- '(^|[][ ,|])(--[a-z][a-z-]*|-[a-zA-Z])\>' | sed 's/^[][ ,|]//' | sort -u; }
commands() { grep -ioE "^ *(usage: *)?$name +[a-z]+ +\\[" | awk '{ print $(NF - 1) }' | sort -u; }
choices() { grep -oE '[a-z]+(\|[a-z]+)+' | sort -u; }

failures=0
compare() {
  local what=$1 from_help=$2 from_manual=$3
  local only_help only_manual
  only_help=$(comm -23 <(echo "$from_help") <(echo "$from_manual"))
  only_manual=$(comm -13 <(echo "$from_help") <(echo "$from_manual"))
  if [ -n "$only_help" ]; then
    echo "FAIL: $what in --help but not in the manual page: $(printf '%s ' $only_help)" >&2
    failures=$((failures + 1))
  fi
  if [ -n "$only_manual" ]; then
    echo "FAIL: $what in the manual page but not in --help: $(printf '%s ' $only_manual)" >&2
    failures=$((failures + 1))
  fi
}
compare options "$(options <<<"$help")" "$(options <<<"$manual")"
compare commands "$(commands <<<"$help")" "$(commands <<<"$manual")"
# The manual may show more such groups (the JSON of list), but every one the help offers.
missing_choices=$(comm -23 <(choices <<<"$help") <(choices <<<"$manual"))
if [ -n "$missing_choices" ]; then
  echo "FAIL: option values in --help but not in the manual page: $(printf '%s ' $missing_choices)" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
