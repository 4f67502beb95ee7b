#!/usr/bin/env bash
# The MIME package must be well-formed XML in the shared-mime-info namespace; skipped without xmllint.
set -euo pipefail
mime_xml=$1
if ! command -v xmllint >/dev/null 2>&1; then
  echo "xmllint not found; skipping"
  exit 77
fi
xmllint --noout "$mime_xml"
root=$(xmllint --xpath 'namespace-uri(/*)' "$mime_xml")
if [ "$root" != "http://www.freedesktop.org/standards/shared-mime-info" ]; then
  echo "FAIL: root element is not in the shared-mime-info namespace (got '$root')" >&2
  exit 1
fi
