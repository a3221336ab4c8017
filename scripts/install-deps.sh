#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and demo the launcher.
set -euo pipefail

packages=(
    cmake ninja-build make gcc g++ pkg-config python3 python3-venv ccache
    qt6-base-dev qt6-qpa-plugins qt6-wayland libssl-dev libutf8proc-dev zlib1g-dev libsdl2-dev
    libgtest-dev libbenchmark-dev
    unicode-data locales fonts-dejavu-core bc
    desktop-file-utils appstream dbus-daemon libglib2.0-bin xvfb xauth
    help2man dpkg-dev file lintian clang-format clang-tidy librsvg2-bin
    qt6-l10n-tools qt6-translations-l10n gettext
    # ps and fuser, which the build with the POSIX fallbacks reads the process table with.
    procps psmisc
    # A slow file system for the tests of Steam libraries on drives that hang (FUSE).
    fuse3 libfuse3-dev
    # Fonts for the window's Japanese, Chinese and Korean texts in tests and screenshots.
    fonts-ipafont-gothic fonts-wqy-microhei fonts-nanum
)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# Number parsing is tested under a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${as_root[@]}" locale-gen >/dev/null
fi
