#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Wayland desktop that runs XWayland, DISPLAY and WAYLAND_DISPLAY are both set and the
# session says "wayland". The program must then take X11, where its window stands at its
# designed position, with the window class that its desktop entry names. Here the X display
# is a virtual one and the Wayland display has no compositor behind it: a program that
# took Wayland would not start at all.
#   platform-choice-test.sh PROGRAM CLOSE-WINDOW DESKTOP-ENTRY
set -euo pipefail
program=$1
close_window=$2
desktop_entry=$3

. "$(dirname "$0")/session.sh"
export WAYLAND_DISPLAY=baum-no-compositor XDG_SESSION_TYPE=wayland
on_virtual_display 1024x768x24 "$@"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(find_window "$pid" '^Form1$')
[ -n "$window" ] || fail "no X11 window Form1 appeared"
geometry=$(xwininfo -id "$window")
for expected in 'Absolute upper-left X:  200' 'Absolute upper-left Y:  99'; do
    grep -qF "$expected" <<<"$geometry" || fail "window not where it was designed ($expected)"
done

# The desktop matches the window to its launcher by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    fail "window class $(xprop -id "$window" WM_CLASS) is not $wm_class"

close_and_expect_exit "$close_window" "$window" "$pid"
trap - EXIT
echo "1 passed, 0 failed"
