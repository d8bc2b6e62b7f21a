#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game and its tests need, when any is missing.
set -euo pipefail

# qt6-tools-dev brings the CMake functions of Qt's translation tools, qt6-l10n-tools the tools
# (lupdate, lrelease) that build the English translation into the game. qt6-svg-dev draws the
# scalable icons; the game itself does not link it.
packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-svg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--bench" ]; then
    # The start-up bench (bench/startup/run): a virtual display and the X protocol's headers.
    packages+=(xvfb libxcb1-dev)
fi
if [ "${1:-}" = "--tests" ]; then
    # xdg-mime asks mimetype (libfile-mimeinfo-perl) for a file's type outside a desktop session.
    packages+=(clang libclang-rt-14-dev lld clang-format clang-tidy desktop-file-utils appstream lintian
        shared-mime-info xdg-utils libfile-mimeinfo-perl qt6-base-private-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
