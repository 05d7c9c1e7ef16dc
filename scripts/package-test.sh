#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian checks its own: the same bytes from a second build of
# the same commit (from another clone, in another folder, under another umask), the modes of
# its files, the hardening of both programs, lintian at every level; then installs it on this
# machine, uses what it installed, and removes it again, leaving no file behind. It installs
# packages: for CI's throw-away machine, or a machine of your own as root. apt's output goes
# to a log in build-logs/, whose end is shown when apt fails.
#   package-test.sh DEB DEB-OF-A-SECOND-BUILD
set -euo pipefail
deb=$(realpath "$1")
again=$(realpath "$2")
log=${BAUM_LOG_DIR:-build-logs}/package-test.log
quietly() { "$(dirname "$0")/quietly.sh" "$log" "$@"; }
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# apt waits up to ten minutes for a lock that another installation holds.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
# WIDTHxHEIGHT of a PNG picture, from its header.
png_size() {
    local header
    header=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${header:0:8}))x$((16#${header:8:8}))"
}
app=de.baumprotokoll.baumprotokoll
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

echo "Prüfen: zwei Bauten eines Commits ergeben dasselbe Paket"
if ! cmp -s "$deb" "$again"; then
    # What differs, for the failure's message: the files with their modes and times, and
    # their checksums.
    for file in "$deb" "$again"; do
        list=$unpacked/$(basename "$(dirname "$file")").list
        dpkg-deb -c "$file" >"$list"
        dpkg-deb --ctrl-tarfile "$file" | tar -xO ./md5sums >>"$list"
    done
    fail "$(basename "$deb") differs between two builds: $(diff "$unpacked"/*.list | head -n 20)"
fi

echo "Prüfen: die Rechte der Dateien und Verzeichnisse im Paket"
odd=$(dpkg-deb -c "$deb" | awk '{print $1, $6}' |
    grep -v -E '^(drwxr-xr-x \./.*/|-rw-r--r-- \./usr/share/.*|-rwxr-xr-x \./usr/bin/[^/]*)$' || true)
[ -z "$odd" ] || fail "modes that are not Debian's: $odd"
owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "not owned by root: $owners"

echo "Prüfen: hardening-check für beide Programme"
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

# Every tag fails, down to the informational and pedantic ones. The one that does not apply,
# the fortify finding above, is overridden in the package itself, with its reason, where
# lintian reads it (data/baumprotokoll.lintian-overrides).
echo "Prüfen: lintian $(basename "$deb")"
status=0
report=$(lintian --display-info --pedantic --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic "$deb" 2>&1) || status=$?
# Its own remark on running as root is no finding.
report=$(grep -v -x 'running with root privileges is not recommended!' <<<"$report" || true)
[ "$status" -eq 0 ] && [ -z "$report" ] || fail "lintian (status $status): $report"

echo "Installieren: $deb"
# Without its recommendation (qt6-wayland): the test leaves the machine as it found it.
quietly "${apt[@]}" install --no-install-recommends "$deb" || fail "apt-get install"
files=$(dpkg -L baumprotokoll | while read -r path; do [ -f "$path" ] && echo "$path"; done)

echo "Prüfen: jeder Benutzer liest, was das Paket installiert, und findet das Symbol in jeder Größe"
closed=$(dpkg -L baumprotokoll | while read -r path; do
    if [ -d "$path" ]; then [ "$(stat -c %A "$path" | cut -c 8-10)" = r-x ] || echo "$path"
    else [ "$(stat -c %A "$path" | cut -c 8)" = r ] || echo "$path"; fi
done)
[ -z "$closed" ] || fail "closed to other users: $closed"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    icon=/usr/share/icons/hicolor/$size/apps/baumprotokoll.png
    [ -f "$icon" ] || fail "no icon $icon"
    [ "$(png_size "$icon")" = "$size" ] ||
        fail "$icon is $(png_size "$icon") pixels"
done
[ -f /usr/share/icons/hicolor/scalable/apps/baumprotokoll.svg ] || fail "no scalable icon"

echo "Prüfen: der installierte Menüeintrag, die AppStream-Daten und die Handbuchseiten"
desktop-file-validate /usr/share/applications/de.baumprotokoll.baumprotokoll.desktop ||
    fail "desktop entry"
appstream=$(appstreamcli validate --pedantic --no-net --no-color \
    /usr/share/metainfo/de.baumprotokoll.baumprotokoll.metainfo.xml) || fail "AppStream: $appstream"
grep -q 'successful\.$' <<<"$appstream" || fail "AppStream: $appstream"
# What a software centre reads from the system's AppStream pool: the release with its notes,
# and the screenshots where the build named their web address.
shown=$(appstreamcli dump --no-color "$app") || fail "appstreamcli dump $app: $shown"
grep -q '<release type="stable" version="1.0.0"' <<<"$shown" || fail "AppStream shows no release: $shown"
grep -q '<description>' <<<"$(sed -n '/<releases>/,/<\/releases>/p' <<<"$shown")" ||
    fail "AppStream shows the release without its notes"
details=$(appstreamcli get --details --no-color "$app") || fail "appstreamcli get $app: $details"
if grep -q '<screenshots>' "/usr/share/metainfo/$app.metainfo.xml"; then
    grep -q 'Screenshot.*https://.*/hauptfenster\.png' <<<"$details" ||
        fail "appstreamcli get shows no screenshot: $details"
fi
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
quietly xvfb-run --auto-servernum bash -c '
    /usr/bin/baumprotokoll & pid=$!
    window=$(timeout 60 xdotool search --all --sync --onlyvisible --pid $pid --name "^Form1$" | head -n 1)
    kill $pid
    [ -n "$window" ]' || fail "no window of the installed program"

echo "Entfernen: das Paket"
quietly "${apt[@]}" remove --purge baumprotokoll || fail "apt-get remove"
left=$(for path in $files; do [ -e "$path" ] && echo "$path"; done || true)
[ -z "$left" ] || fail "left behind: $left"
echo "1 passed, 0 failed"
