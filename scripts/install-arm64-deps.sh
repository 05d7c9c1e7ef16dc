#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what `make test-arm64` needs on top of the ordinary set-up: Debian's cross tool
# chain for arm64, Qt 6 for arm64 beside the machine's own (multiarch) and qemu-aarch64 to
# run the arm64 programs. Only what is missing, through sudo when not run as root. Its
# messages are German, like those of scripts/install-deps.sh.
set -euo pipefail

packages=(
    g++-aarch64-linux-gnu                 # the cross compiler
    qt6-base-dev:arm64 libgl-dev:arm64    # Qt 6 for arm64; moc and uic stay the machine's own
    libxcb1-dev:arm64                     # the tests' build looks for libxcb
    qemu-user                             # qemu-aarch64
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-arm64-deps: Zum Installieren sind root-Rechte nötig," \
            "und sudo ist nicht installiert." >&2
        exit 1
    fi
    sudo=(sudo)
fi

updated=false
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "install-arm64-deps: Die Architektur arm64 wird dpkg hinzugefügt."
    "${sudo[@]}" dpkg --add-architecture arm64
    "${sudo[@]}" apt-get update -q
    updated=true
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-arm64-deps: Alle nötigen Pakete für arm64 sind installiert."
    exit 0
fi

echo "install-arm64-deps: ${#missing[@]} fehlende Pakete werden installiert: ${missing[*]}"
if [ "$updated" = false ]; then
    "${sudo[@]}" apt-get update -q
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
echo "install-arm64-deps: Fertig."
