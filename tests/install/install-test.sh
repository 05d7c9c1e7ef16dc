#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks the tree as a desktop would use it,
# readable by every user although the umask would let the group write (0002).
#   install-test.sh BUILD-DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# WIDTHxHEIGHT of a PNG picture, from its header.
png_size() {
    local header
    header=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${header:0:8}))x$((16#${header:8:8}))"
}

(umask 0002 && DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null)

for file in bin/baumprotokoll bin/baumprotokoll-cli \
            share/applications/de.baumprotokoll.baumprotokoll.desktop \
            share/metainfo/de.baumprotokoll.baumprotokoll.metainfo.xml \
            share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/baumprotokoll.png \
            share/icons/hicolor/scalable/apps/baumprotokoll.svg \
            share/man/man1/baumprotokoll.1.gz share/man/man1/baumprotokoll-cli.1.gz \
            share/man/de/man1/baumprotokoll.1.gz share/man/de/man1/baumprotokoll-cli.1.gz \
            share/doc/baumprotokoll/copyright share/doc/baumprotokoll/changelog.gz; do
    [ -e "$root/usr/$file" ] || fail "missing /usr/$file"
done
for program in baumprotokoll baumprotokoll-cli; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done
modes=$(cd "$root" && find usr -printf '%y %m %p\n' |
    grep -v -E '^(d 755 .*|f 644 usr/share/.*|f 755 usr/bin/[^/]*)$' || true)
[ -z "$modes" ] || fail "modes other than 0755 for folders and programs, 0644 for files: $modes"
# Each picture in the folder of its size.
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/baumprotokoll.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(png_size "$icon")" = "$size" ] ||
        fail "${icon#"$root"} is $(png_size "$icon") pixels"
done
unexpected=$(cd "$root/usr" && find . -type f | grep -v -E '^\./(bin|share/(applications|metainfo|icons|man|doc/baumprotokoll))/' || true)
[ -z "$unexpected" ] || fail "files that do not belong in the package: $unexpected"

desktop-file-validate "$root/usr/share/applications/de.baumprotokoll.baumprotokoll.desktop" ||
    fail "desktop entry"
appstreamcli validate --pedantic --no-net --no-color \
    "$root/usr/share/metainfo/de.baumprotokoll.baumprotokoll.metainfo.xml" | grep -q "successful\.$" ||
    fail "AppStream metainfo"
# Option names are never hyphenated at a line's end: man would show "--dec-" and "imal".
for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/de/man1/*.1.gz; do
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1) ||
        fail "man page $page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page ${page#"$root"}: $warnings"
    hyphenated=$(grep -E '[[:alpha:]]‐$' <<<"$shown" || true)
    [ -z "$hyphenated" ] || fail "man page ${page#"$root"} hyphenates: $hyphenated"
done
worked=$("$root/usr/bin/baumprotokoll-cli" --decimal-separator . 3 30 0.5 | wc -l)
[ "$worked" -eq 23 ] || fail "the installed tool wrote $worked lines, not 23"

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
    exit 1
fi
