#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing baumprotokoll need, and
# every tool that the tests and CI call: only those that are missing, through sudo when not
# run as root. On a fresh Debian 12 it is the first thing ./make.sh runs.
set -euo pipefail

packages=(
    make build-essential cmake pkg-config git   # compiler and build system
    qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 with uic and moc
    fonts-dejavu-core fonts-dejavu-extra   # DejaVu Sans Condensed, the window's font
    xvfb xauth x11-utils x11-apps xdotool   # a virtual display for the end-to-end tests
    libxcb1-dev                    # tests and benchmarks that speak to the X server
    clang-format                   # the committed code style
    clang libclang-rt-14-dev       # make fuzz (libFuzzer)
    libbenchmark-dev               # make bench
    dpkg-dev file lintian desktop-file-utils appstream man-db   # the Debian package and its checks
    librsvg2-bin chromium          # the SVG drawings: rendered, and animated in a headless browser
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all needed Debian packages are installed."
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
        echo "install-deps: installing them needs root; sudo is not installed. Run this once as root." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "install-deps: installing missing Debian packages (${#missing[@]}): ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done."
