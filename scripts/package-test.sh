#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package with Debian's own checker, installs it on this machine, uses
# what it installed, and removes it again, leaving no file behind. It installs packages:
# for CI's throw-away machine, or a machine of your own as root.
#   package-test.sh DEB
set -euo pipefail
deb=$(realpath "$1")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

# Every error and warning fails; a tag that had to be overridden would carry its reason in
# the package's lintian overrides, one line above it.
echo "== lintian $(basename "$deb") =="
lintian --tag-display-limit 0 --fail-on error,warning "$deb" || fail "lintian"

echo "== Installing $deb =="
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
files=$(dpkg -L baumprotokoll | while read -r path; do [ -f "$path" ] && echo "$path"; done)

echo "== The installed desktop entry, AppStream data and man pages =="
desktop-file-validate /usr/share/applications/de.baumprotokoll.Baumprotokoll.desktop ||
    fail "desktop entry"
appstreamcli validate --no-net --no-color \
    /usr/share/metainfo/de.baumprotokoll.Baumprotokoll.metainfo.xml >/dev/null ||
    fail "AppStream metainfo"
for page in baumprotokoll baumprotokoll-cli; do
    found=$(man -w "$page") || fail "man $page finds no page"
    [ "$found" = "/usr/share/man/man1/$page.1.gz" ] || fail "man $page finds $found"
done

echo "== The installed command-line tool writes the worked example =="
expected='VW 30 DL 45 VW 15 DL 45 VW 8 RW 8 DR 90 VW 8 RW 8 DL 45 RW 15 DR 90 VW 15 DL 45 VW 8 RW 8 DR 90 VW 8 RW 8 DL 45 RW 15 DL 45 RW 30'
written=$(/usr/bin/baumprotokoll-cli --decimal-separator . 3 30 0.5 | paste -sd ' ')
[ "$written" = "$expected" ] || fail "the installed tool wrote: $written"

echo "== The installed program shows its window under Xvfb =="
xvfb-run --auto-servernum bash -c '
    /usr/bin/baumprotokoll & pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid --name "^Form1$" | head -n 1)
    kill $pid
    [ -n "$window" ]' || fail "no window of the installed program"

echo "== Removing the package =="
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q baumprotokoll >/dev/null
left=$(for path in $files; do [ -e "$path" ] && echo "$path"; done || true)
[ -z "$left" ] || fail "left behind: $left"
echo "1 passed, 0 failed"
