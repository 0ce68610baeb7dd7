#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and looking at Helivar need; `package` adds
# the tools that build the Debian package, `package-check` those that check it too, and
# `install-root` what scripts/check-install-root.sh needs to make a Debian root.
# Checks with dpkg-query first, so a second run installs nothing.
# Usage: install-deps.sh [package | package-check | install-root]
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-liberation2
  liberfa-dev libcctz-dev libtbb-dev
  libopencv-imgproc-dev libopencv-imgcodecs-dev libexiv2-dev libjpeg-dev libpng-dev libturbojpeg0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  tzdata
  xvfb xauth
  clang libclang-rt-14-dev clang-format valgrind time
  dpkg-dev file desktop-file-utils appstream man-db groff-base
  locales
)
case "${1:-}" in
  "") ;;
  package) PACKAGES+=(debhelper) ;;
  package-check) PACKAGES+=(debhelper lintian) ;;
  install-root) PACKAGES+=(debootstrap) ;;
  *)
    echo "install-deps.sh: unknown set \"$1\"; the sets are package, package-check and install-root" >&2
    exit 2
    ;;
esac

# The tests run under these as well as under the C locale: numbers must not follow the locale.
LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Listed in /etc/locale.gen, so that Debian's locale-gen (run again when the locales package is
# upgraded) keeps them; locale -a spells de_DE.UTF-8 as de_DE.utf8.
generate=0
for l in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -x "${l%%.*}.utf8" > /dev/null; then
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null ||
      echo "$l UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen > /dev/null
    generate=1
  fi
done
if [ $generate -eq 1 ]; then
  echo "Generating the locales ${LOCALES[*]}"
  "${SUDO[@]}" locale-gen --keep-existing > /dev/null
fi
