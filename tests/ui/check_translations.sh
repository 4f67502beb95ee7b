#!/usr/bin/env bash
# Runs lupdate over the sources into copies of the .ts files and fails when a
# message is left unfinished: a text added or changed without its translations.
# Usage: check_translations.sh LUPDATE LIST_FILE "LUPDATE_OPTIONS" TS_FILE...
set -euo pipefail
lupdate="$1" list="$2" options="$3"
shift 3
if [ ! -x "$lupdate" ]; then
  echo "lupdate not found at $lupdate: skipped"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # shellcheck disable=SC2086  # the options are words of their own
  "$lupdate" $options "@$list" -ts "$copy" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
  unfinished="$(grep -c 'type="unfinished"' "$copy" || true)"
  messages="$(grep -c '<message' "$copy" || true)"
  vanished="$(grep -c 'type="vanished"\|type="obsolete"' "$copy" || true)"
  echo "$(basename "$ts"): $messages messages, $unfinished unfinished, $vanished not in the sources"
  if [ "$unfinished" != 0 ]; then
    status=1
    # Name each one: the source of every message whose translation is unfinished.
    awk '/<source>/{src=$0} /type="unfinished"/{print "  unfinished:", src}' "$copy"
  fi
done
exit "$status"
