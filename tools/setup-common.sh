# Shared by tools/run and tools/test: install what is missing, then configure and build.
# shellcheck shell=bash

GLOSSATOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the editor and the tests need.
GLOSSATOR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libicu-dev libsqlite3-dev libpugixml-dev libhunspell-dev hunspell-de-de hunspell-it hunspell-fr hunspell-ru
  apertium apertium-eng-spa apertium-eng-cat apertium-spa-cat
  libgettextpo-dev gettext translate-toolkit libxml2-utils
  desktop-file-utils groff-base
)

glossator_install_packages() {
  local missing=()
  local pkg
  for pkg in "${GLOSSATOR_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: packages ${missing[*]} are missing and neither root nor sudo is available" >&2
      return 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# glossator_configure BUILD_DIR [cmake options...]
glossator_configure() {
  local build_dir="$1"
  shift
  cmake -S "$GLOSSATOR_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# glossator_build BUILD_DIR [cmake options...]
glossator_build() {
  glossator_configure "$@"
  cmake --build "$1" --parallel "$(nproc)"
}
