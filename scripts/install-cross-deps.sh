#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what `make test-cross` needs on top of the tests' own set-up, for each Debian
# architecture named: Debian's cross tool chain and qemu-user, installed on this machine, and
# a folder SYSROOTS/ARCH with Qt Core of that architecture unpacked from Debian's packages:
# qt6-base-dev for Qt's CMake files and headers, qmake6 for the compiler's settings (mkspecs)
# that they name, and libqt6core6 and libqt6test6 with every
# library they need to run, which is all that the run-time layer, the drawing, the tool and
# their tests need. (Installed beside the machine's own Qt, qt6-base-dev would bring all of Qt
# with Mesa and LLVM for each architecture; and a library installed for several architectures
# must have the same version on all of them, which fails where Debian's security updates skip
# an architecture, as they skip s390x.) Only what is missing, through sudo when not run as
# root; apt's output goes to the log, as in install-deps.sh.
#   install-cross-deps.sh SYSROOTS ARCHITECTURE...   (for example build-cross arm64 s390x)
set -euo pipefail
cd "$(dirname "$0")/.."

sysroots=$1
shift
log=${BAUM_LOG_DIR:-build-logs}/apt.log
mkdir -p "$(dirname "$log")"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-cross-deps: Zum Installieren sind root-Rechte nötig, und sudo ist nicht installiert." >&2
        exit 1
    fi
    sudo=(sudo)
fi
# Apt may be busy with another installation on the same machine: it waits for its lock.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

# The architectures' package lists, read once the architectures are known to dpkg.
updated=false
for arch in "$@"; do
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        echo "Einrichtung: dpkg lernt die Architektur $arch kennen (Einzelheiten in $log)."
        scripts/quietly.sh "$log" "${sudo[@]}" dpkg --add-architecture "$arch"
        updated=true
    fi
done
if [ "$updated" = true ]; then
    echo "Einrichtung: apt-get liest die Paketlisten, auch die der neuen Architekturen (Einzelheiten in $log)."
    scripts/quietly.sh "$log" "${apt[@]}" update
fi

missing=()
for package in qemu-user $(for arch in "$@"; do
    echo "g++-$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_TYPE 2>/dev/null)"; done); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$updated" = false ]; then
        echo "Einrichtung: apt-get liest die Paketlisten (Einzelheiten in $log)."
        scripts/quietly.sh "$log" "${apt[@]}" update
        updated=true
    fi
    all=$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst' || true)
    echo "Einrichtung: Für die Prüfung auf anderen Architekturen werden ${missing[*]} installiert" \
        "(mit allem, was sie brauchen, $all Debian-Pakete; Einzelheiten in $log)."
    scripts/quietly.sh "$log" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

# Qt Core of each architecture, unpacked once into its own folder.
debs=$PWD/$sysroots/packages
for arch in "$@"; do
    root=$sysroots/$arch
    [ ! -e "$root/.complete" ] || continue
    packages=(qt6-base-dev:"$arch" qmake6:"$arch" $(apt-cache depends --recurse --no-recommends --no-suggests \
        --no-conflicts --no-breaks --no-replaces --no-enhances libqt6core6:"$arch" \
        libqt6test6:"$arch" 2>/dev/null | grep -E "^[a-z0-9][^ ]*:$arch\$" | sort -u))
    echo "Einrichtung: Qt Core für $arch wird aus ${#packages[@]} Debian-Paketen nach $root/ entpackt (Einzelheiten in $log)."
    rm -rf "$debs/$arch"
    mkdir -p "$debs/$arch"
    (cd "$debs/$arch" && "$OLDPWD/scripts/quietly.sh" "$OLDPWD/$log" apt-get download "${packages[@]}")
    rm -rf "$root"
    mkdir -p "$root"
    for deb in "$debs/$arch"/*.deb; do
        scripts/quietly.sh "$log" dpkg-deb -x "$deb" "$root"
    done
    # Links to absolute places (the dynamic loader's, for one) point into the folder.
    find "$root" -type l -lname '/*' | while IFS= read -r link; do
        ln -sfnr "$root$(readlink "$link")" "$link"
    done
    touch "$root/.complete"
done
