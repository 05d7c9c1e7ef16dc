#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one purpose needs, only those that are missing, through
# sudo when not run as root, and asks nothing. Building and running need little; the tests,
# the code style, fuzzing, the benchmarks, the package's checks and CI each add their own, so
# that whoever only wants to run the program gets only what that needs. apt's output goes
# to a log file; the script itself says in German what it installs and why, as the README's
# set-up section does.
#   install-deps.sh PURPOSE...   (run, test, style, fuzz, bench, package, package-test, ci)
set -euo pipefail
cd "$(dirname "$0")/.."

# What each purpose adds, and why, in the words the script prints.
declare -A needs why
needs[make]="make"
why[make]="die Einrichtung"
needs[run]="make g++ cmake dpkg-dev pkg-config qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-extra
           qt6-translations-l10n"
why[run]="Bauen und Starten"
needs[test]="${needs[run]} xvfb xauth x11-utils x11-apps xdotool openbox strace dbus-daemon
             librsvg2-bin desktop-file-utils appstream man-db poppler-utils"
why[test]="die Tests"
needs[style]="clang-format"
why[style]="die Prüfung des Code-Stils"
needs[fuzz]="make cmake clang libclang-rt-14-dev qt6-base-dev libgl-dev"
why[fuzz]="das Fuzzing"
needs[bench]="${needs[test]} libbenchmark-dev libxcb-damage0-dev"
why[bench]="die Benchmarks"
# cpack finds the programs among the files it packs with file(1), for dpkg-shlibdeps.
needs[package]="${needs[run]} file"
why[package]="das Debian-Paket"
needs[package-test]="${needs[package]} git lintian devscripts desktop-file-utils appstream man-db
                     xvfb xauth xdotool"
why[package-test]="die Prüfungen des Debian-Pakets"
needs[ci]="${needs[bench]} ${needs[style]} ${needs[fuzz]} ${needs[package-test]} chromium weston
          xwayland"
why[ci]="die CI"

log=${BAUM_LOG_DIR:-build-logs}/apt.log
wanted=()
purposes=()
for purpose in "$@"; do
    if [ -z "${needs[$purpose]+set}" ]; then
        echo "install-deps: Unbekannter Zweck „$purpose“ (bekannt: ${!needs[*]})." >&2
        exit 2
    fi
    read -r -a packages <<<"$(echo ${needs[$purpose]})"
    wanted+=("${packages[@]}")
    purposes+=("${why[$purpose]}")
done

missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: Für ${purposes[*]} fehlen diese Debian-Pakete: ${missing[*]}" >&2
        echo "install-deps: Zum Installieren sind root-Rechte nötig, und sudo ist nicht installiert." \
            "Bitte führen Sie ./make.sh einmal als root aus." >&2
        exit 1
    fi
    sudo=(sudo)
fi

mkdir -p "$(dirname "$log")"
list=$(IFS=,; echo "${purposes[*]}" | sed 's/,/, /g')
# The package lists are fetched once an hour at most, not again for every purpose.
updated=$(dirname "$log")/apt-lists-updated
if [ -z "$(find "$updated" -mmin -60 2>/dev/null)" ]; then
    echo "Einrichtung: Für $list fehlen Debian-Pakete; apt-get liest die Paketlisten (Einzelheiten in $log)."
    scripts/quietly.sh "$log" "${sudo[@]}" apt-get update
    touch "$updated"
fi
# What apt would do, counted as dpkg counts it afterwards: the packages new to this machine,
# apart from those it would only bring up to date.
plan=$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null || true)
new=$(grep -c -E '^Inst [^ ]+ \(' <<<"$plan" || true)
upgraded=$(grep -c -E '^Inst [^ ]+ \[' <<<"$plan" || true)
also=
[ "$upgraded" -eq 0 ] || also="; dazu werden $upgraded installierte aktualisiert"
if [ ${#missing[@]} -eq 1 ] && [ "$new" -le 1 ]; then
    echo "Einrichtung: Für $list wird ${missing[0]} installiert (1 neues Debian-Paket$also;" \
        "Einzelheiten in $log)."
elif [ ${#missing[@]} -eq 1 ]; then
    echo "Einrichtung: Für $list wird ${missing[0]} installiert (mit allem, was es braucht," \
        "$new neue Debian-Pakete$also; Einzelheiten in $log)."
else
    echo "Einrichtung: Für $list werden ${missing[*]} installiert (mit allem, was sie brauchen," \
        "$new neue Debian-Pakete$also; Einzelheiten in $log)."
fi
# apt waits up to ten minutes for a lock that another installation holds.
scripts/quietly.sh "$log" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
