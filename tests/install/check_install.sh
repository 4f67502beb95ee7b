#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is in place and that the
# desktop entry, icon and file kinds refer to each other.
# check_install.sh CMAKE BUILD_DIR VERSION WITH_UI BINDIR DATADIR MANDIR
set -euo pipefail
cmake_command=$1 build_dir=$2 version=$3 with_ui=$4 bindir=$5 datadir=$6 mandir=$7

prefix=$(mktemp -d "${TMPDIR:-/tmp}/glossator-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! "$cmake_command" --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  rm -f "$prefix.log"
  echo "FAIL: cmake --install into $prefix" >&2
  exit 1
fi
rm -f "$prefix.log"

expected=("$bindir/glossator-cli" "$mandir/man1/glossator-cli.1")
if [ "$with_ui" = ON ]; then
  expected+=(
    "$bindir/glossator"
    "$mandir/man1/glossator.1"
    "$datadir/applications/glossator.desktop"
    "$datadir/icons/hicolor/scalable/apps/glossator.svg"
    "$datadir/mime/packages/glossator.xml"
  )
fi
expected_list=$(printf '%s\n' "${expected[@]}" | sort)
installed_list=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$installed_list" != "$expected_list" ]; then
  fail "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected_list") <(echo "$installed_list") >&2 || true
fi

for program in glossator-cli glossator; do
  [ "$program" = glossator ] && [ "$with_ui" != ON ] && continue
  [ -x "$prefix/$bindir/$program" ] || fail "$bindir/$program is not executable"
done

# The installed programs run from their new place and report the version the build set.
for program in glossator-cli glossator; do
  [ "$program" = glossator ] && [ "$with_ui" != ON ] && continue
  printed=$("$prefix/$bindir/$program" --version 2>&1) || fail "installed $program --version failed: $printed"
  case "$printed" in
    *"$version"*) ;;
    *) fail "installed $program --version printed '$printed', not the version $version" ;;
  esac
done

if [ "$with_ui" = ON ]; then
  entry="$prefix/$datadir/applications/glossator.desktop"
  mime_xml="$prefix/$datadir/mime/packages/glossator.xml"

  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$prefix/$bindir/$exec_program" ] || fail "Exec names '$exec_program', which is not installed in $bindir"
  grep -q '^Exec=.* %[fF]$' "$entry" || fail "Exec does not pass the files to open"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$prefix/$datadir/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon names '$icon', which is not installed"

  # The entry offers exactly the kinds that the MIME package defines.
  entry_types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)
  defined_types=$(grep -o '<mime-type type="[^"]*"' "$mime_xml" | sed 's/.*type="\([^"]*\)"/\1/' | sort)
  [ -n "$entry_types" ] || fail "the desktop entry lists no MimeType"
  [ "$entry_types" = "$defined_types" ] ||
    fail "MimeType of the entry ($(echo $entry_types)) differs from the types defined ($(echo $defined_types))"

  # The real database compiler reads the package as a file manager's system would.
  if command -v update-mime-database >/dev/null 2>&1; then
    if ! XDG_DATA_DIRS="$prefix/$datadir" update-mime-database "$prefix/$datadir/mime" >"$prefix/mime.log" 2>&1 || [ -s "$prefix/mime.log" ]; then
      fail "update-mime-database complained:"; cat "$prefix/mime.log" >&2
    fi
    for glob in 'text/x-opera-lng:\*\.lng' 'text/x-inno-setup-isl:\*\.isl'; do
      grep -q ":$glob\$" "$prefix/$datadir/mime/globs2" || fail "no glob ${glob//\\/} in the compiled database"
    done
    for type in text/x-opera-lng text/x-inno-setup-isl; do
      grep -qx "$type text/plain" "$prefix/$datadir/mime/subclasses" || fail "$type is not a kind of text/plain"
    done
  else
    echo "update-mime-database not found; compiled database not checked"
  fi
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "installed into a temporary prefix:"
echo "$installed_list" | sed 's/^/  /'
