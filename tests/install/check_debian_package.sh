#!/usr/bin/env bash
# Packages the programs of this build with `cpack -G DEB` into a temporary directory, then either
# checks the package's files, modes and control fields (contents) or has lintian judge it (lintian).
# check_debian_package.sh contents|lintian CPACK BUILD_DIR VERSION WITH_UI DATA_DIR
set -euo pipefail
mode=$1 cpack_command=$2 build_dir=$3 version=$4 with_ui=$5 data_dir=$6
case "$mode" in contents | lintian) ;; *) echo "unknown mode '$mode'" >&2; exit 2 ;; esac

# CPack's DEB generator runs dpkg-shlibdeps (dpkg-dev) on what file(1) calls an executable.
tools=("$cpack_command" dpkg-deb dpkg-shlibdeps file gzip)
[ "$mode" = lintian ] && tools+=(lintian)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    case "$tool" in dpkg-shlibdeps) package=dpkg-dev ;; dpkg-deb) package=dpkg ;; "$cpack_command") package=cmake ;; *) package=$tool ;; esac
    echo "$tool not found (Debian package $package); skipping"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/glossator-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! "$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
shopt -s nullglob
packages=("$work"/out/*.deb)
if [ ${#packages[@]} -ne 1 ]; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack made ${#packages[@]} .deb files, not one" >&2
  exit 1
fi
deb=${packages[0]}

# A sanitized build lints as a release build does: CPack strips both, and the sanitizer runtimes
# are only more libraries in Depends. So CI, which tests a sanitized build, lints the package too.
if [ "$mode" = lintian ]; then
  # Lintian warns on standard error when it runs as root, as in CI; its tags go to standard output.
  status=0
  lintian "$deb" >"$work/lintian.log" 2>"$work/lintian.err" || status=$?
  if [ "$status" -ne 0 ] || grep -q '^E:' "$work/lintian.log"; then
    cat "$work/lintian.log" "$work/lintian.err" >&2
    echo "FAIL: lintian exits with $status and reports the above" >&2
    exit 1
  fi
  echo "lintian finds no error in $(basename "$deb")"
  sed 's/^/  /' "$work/lintian.log"
  exit 0
fi
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "glossator_${version}_${arch}.deb" ] ||
  fail "package file is $(basename "$deb"), not the Debian name glossator_${version}_${arch}.deb"

# Every file, with its mode and owner; directories only by their mode.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" | sed 's|^\./|/|' | sort)
expected=(/usr/bin/glossator-cli /usr/share/man/man1/glossator-cli.1.gz
          /usr/share/doc/glossator/copyright /usr/share/doc/glossator/changelog.gz)
if [ "$with_ui" = ON ]; then
  expected+=(
    /usr/bin/glossator
    /usr/share/man/man1/glossator.1.gz
    /usr/share/applications/glossator.desktop
    /usr/share/icons/hicolor/scalable/apps/glossator.svg
    /usr/share/mime/packages/glossator.xml
  )
fi
expected_list=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$expected_list" ]; then
  fail "packaged files differ from the expected ones (< expected, > packaged):"
  diff <(echo "$expected_list") <(echo "$files") >&2 || true
fi
while read -r perm owner _ _ _ path; do
  path=${path#.}
  case "$perm" in
    d*) want=drwxr-xr-x ;;
    *) case "$path" in /usr/bin/*) want=-rwxr-xr-x ;; *) want=-rw-r--r-- ;; esac ;;
  esac
  [ "$perm" = "$want" ] || fail "$path has mode $perm, not $want"
  [ "$owner" = root/root ] || fail "$path is owned by $owner, not root/root"
done <<<"$listing"

# Control fields; the dependencies come from dpkg-shlibdeps, so they name the real libraries.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = glossator ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
contact='^[^<]+ <[^@>]+@[^>]+>$'
[[ "$(field Maintainer)" =~ $contact ]] || fail "Maintainer '$(field Maintainer)' is no 'Name <address>'"
[ -n "$(field Section)" ] || fail "no Section"
[ "$(field Description | wc -l)" -gt 1 ] || fail "Description has no long description"
depends=$(field Depends)
required_libraries=(libc6 libstdc++6)
if [ "$with_ui" = ON ]; then
  required_libraries+=(libqt6core6 libqt6gui6 libqt6widgets6)
fi
for library in "${required_libraries[@]}"; do
  [[ ", $depends" = *", $library (>= "* ]] ||
    fail "Depends lacks a versioned $library: '$depends'"
done
if [ "$with_ui" = ON ]; then
  [ "$(field Recommends)" = "libqt6svg6, qt6-translations-l10n" ] ||
    fail "Recommends is '$(field Recommends)', not the SVG plugins libqt6svg6 and Qt's translations qt6-translations-l10n"
fi

# The packaged files are the installed ones, made ready for Debian.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
pages=(glossator-cli)
[ "$with_ui" = ON ] && pages+=(glossator)
for page in "${pages[@]}"; do
  gz="$work/root/usr/share/man/man1/$page.1.gz"
  [ -f "$gz" ] || continue
  gzip -dc "$gz" | cmp -s - "$data_dir/$page.1" || fail "$page.1.gz does not unpack to data/$page.1"
  # A gzip header without a time keeps the package reproducible.
  [ "$(od -An -tu4 -j4 -N4 "$gz" | tr -d ' ')" = 0 ] || fail "$page.1.gz records a time in its header"
done
cmp -s "$work/root/usr/share/doc/glossator/copyright" "$data_dir/debian/copyright" ||
  fail "copyright differs from data/debian/copyright"
changelog_head=$(gzip -dc "$work/root/usr/share/doc/glossator/changelog.gz" 2>/dev/null | head -n 1) || true
[[ "$changelog_head" = "glossator ($version) "* ]] ||
  fail "changelog.gz begins '$changelog_head', not the entry of version $version"
for program in "${pages[@]}"; do
  binary="$work/root/usr/bin/$program"
  [ -f "$binary" ] || continue
  [[ "$(file -b "$binary")" = *", stripped"* ]] || fail "$program is not stripped: $(file -b "$binary")"
  printed=$(QT_QPA_PLATFORM=offscreen "$binary" --version 2>&1) || fail "packaged $program --version failed: $printed"
  [[ "$printed" = *"$version"* ]] || fail "packaged $program --version printed '$printed', not $version"
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$(basename "$deb"): $(echo "$files" | wc -l) files, Depends: $depends"
