#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Does nothing (beyond a dpkg query) when they are all present already.
# With --fuzz it also installs clang, its fuzzing runtime and the symbolizer,
# which only scripts/fuzz.sh needs (the normal build and CI do not).
# With --hojas it also installs LibreOffice Calc and Gnumeric, with which a
# developer makes the workbooks and text files under tests/fixtures (the
# build and CI read the committed files, never the programs).
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev qt6-translations-l10n
  libgl-dev libxcb1-dev
  imagemagick
  libsqlite3-dev libgsf-1-dev libzip-dev
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils xdotool fonts-liberation fonts-dejavu-core
  poppler-utils
  python3 python3-xlwt sqlite3
)
case "${1:-}" in
  --fuzz) PKGS+=(clang libclang-rt-dev llvm) ;;
  --hojas) PKGS+=(libreoffice-calc gnumeric) ;;
esac
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
