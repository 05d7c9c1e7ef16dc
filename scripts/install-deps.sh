#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing baumprotokoll need, and
# every tool that the tests and CI call: only those that are missing, through sudo when not
# run as root. On a fresh Debian 12 it is the first thing ./make.sh runs. Its messages are
# German, like the set-up section of the README that its users read.
set -euo pipefail

packages=(
    make build-essential cmake pkg-config git   # compiler and build system
    qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 with uic and moc
    fonts-dejavu-core fonts-dejavu-extra   # DejaVu Sans Condensed, the window's font
    qt6-translations-l10n          # Qt's own texts (context menus, buttons) in German
    xvfb xauth x11-utils x11-apps xdotool   # a virtual display for the end-to-end tests
    openbox                        # a window manager on that display: title bars and icon names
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
    echo "install-deps: Alle nötigen Debian-Pakete sind installiert."
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: Diese Debian-Pakete fehlen: ${missing[*]}" >&2
        echo "install-deps: Zum Installieren sind root-Rechte nötig, und sudo ist nicht installiert." \
            "Bitte führen Sie ./make.sh einmal als root aus." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "install-deps: ${#missing[@]} fehlende Debian-Pakete werden installiert: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: Fertig."
