#!/usr/bin/env bash
# Installs what building and testing Tobrik needs, from Debian's packages. Run as root on a fresh
# Debian machine; it does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev libqt6serialport6 qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools                   # lupdate and lrelease: the window's translations/*.ts
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev                             # the run file (*.tobrik)
  fonts-liberation xvfb xauth
  clang libclang-rt-14-dev time
  dpkg-dev file desktop-file-utils appstream     # the Debian package and checks of what it installs
  shared-mime-info libxml2-utils libglib2.0-bin  # the checks of the file types (update-mime-database, xmllint, gio)
  python3                                        # the Python example of "Vlastný program" and its tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or with sudo) to install the missing packages." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
