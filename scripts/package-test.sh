#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian checks its own: the same bytes from a second build of
# the same commit, the hardening of both programs, lintian at every level; then installs it
# on this machine, uses what it installed, and removes it again, leaving no file behind. It
# installs packages: for CI's throw-away machine, or a machine of your own as root.
#   package-test.sh DEB DEB-OF-A-SECOND-BUILD
set -euo pipefail
deb=$(realpath "$1")
again=$(realpath "$2")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

echo "Prüfen: zwei Bauten eines Commits ergeben dasselbe Paket"
cmp "$deb" "$again" || fail "$(basename "$deb") differs between two builds"

echo "Prüfen: hardening-check für beide Programme"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# Both programs are compiled with -D_FORTIFY_SOURCE, but the compiler finds no libc call
# whose size it cannot prove, so there is no checked function for hardening-check to see
# (--nofortify). They are compiled with -fcf-protection too, but Debian 12's C start files
# (Scrt1.o, crti.o, crtn.o) carry no IBT and SHSTK properties, so the linker can mark no
# program of Debian 12 with them (--nocfprotection).
hardening-check --quiet --nofortify --nocfprotection "$unpacked"/usr/bin/baumprotokoll \
    "$unpacked"/usr/bin/baumprotokoll-cli || fail "hardening-check"
for program in baumprotokoll baumprotokoll-cli; do
    ! readelf -S "$unpacked/usr/bin/$program" | grep -q '\.comment' ||
        fail "$program keeps its .comment section"
done

# Every tag fails, down to the informational and pedantic ones, except one: the same
# fortify finding as above, which lintian documents as a false positive when no call
# needs a check.
echo "Prüfen: lintian $(basename "$deb")"
lintian --display-info --pedantic --tag-display-limit 0 --fail-on error,warning,info,pedantic \
    --suppress-tags hardening-no-fortify-functions "$deb" || fail "lintian"

echo "Installieren: $deb"
# Without its recommendation (qt6-wayland): the test leaves the machine as it found it.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "$deb" >/dev/null
files=$(dpkg -L baumprotokoll | while read -r path; do [ -f "$path" ] && echo "$path"; done)

echo "Prüfen: der installierte Menüeintrag, die AppStream-Daten und die Handbuchseiten"
desktop-file-validate /usr/share/applications/de.baumprotokoll.baumprotokoll.desktop ||
    fail "desktop entry"
appstream=$(appstreamcli validate --pedantic --no-net --no-color \
    /usr/share/metainfo/de.baumprotokoll.baumprotokoll.metainfo.xml) || fail "AppStream: $appstream"
grep -q 'successful\.$' <<<"$appstream" || fail "AppStream: $appstream"
for page in baumprotokoll baumprotokoll-cli; do
    found=$(man -L C -w "$page") || fail "man $page finds no page"
    [ "$found" = "/usr/share/man/man1/$page.1.gz" ] || fail "man $page finds $found"
    found=$(man -L de_DE.UTF-8 -w "$page") || fail "German man $page finds no page"
    [ "$found" = "/usr/share/man/de/man1/$page.1.gz" ] || fail "German man $page finds $found"
done

echo "Prüfen: das installierte Kommandozeilenwerkzeug schreibt das Beispielprotokoll"
expected='VW 30 DL 45 VW 15 DL 45 VW 8 RW 8 DR 90 VW 8 RW 8 DL 45 RW 15 DR 90 VW 15 DL 45 VW 8 RW 8 DR 90 VW 8 RW 8 DL 45 RW 15 DL 45 RW 30'
written=$(/usr/bin/baumprotokoll-cli --decimal-separator . 3 30 0.5 | paste -sd ' ')
[ "$written" = "$expected" ] || fail "the installed tool wrote: $written"

echo "Prüfen: das installierte Programm zeigt sein Fenster unter Xvfb"
xvfb-run --auto-servernum bash -c '
    /usr/bin/baumprotokoll & pid=$!
    window=$(timeout 60 xdotool search --all --sync --onlyvisible --pid $pid --name "^Form1$" | head -n 1)
    kill $pid
    [ -n "$window" ]' || fail "no window of the installed program"

echo "Entfernen: das Paket"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q baumprotokoll >/dev/null
left=$(for path in $files; do [ -e "$path" ] && echo "$path"; done || true)
[ -z "$left" ] || fail "left behind: $left"
echo "1 passed, 0 failed"
