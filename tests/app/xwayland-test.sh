#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland desktop with XWayland, as GNOME's and KDE's are: weston's headless back end with
# its X server. With DISPLAY and WAYLAND_DISPLAY both set and the session called "wayland",
# the program's window must be an X11 window, with the class its desktop entry names.
# (Where it stands is weston's choice: its window manager places X11 windows itself; the
# position is checked on a plain X server, in platform-choice-test.sh.) Skipped (77) where
# weston or Xwayland is not installed.
#   xwayland-test.sh PROGRAM CLOSE-WINDOW DESKTOP-ENTRY
set -euo pipefail
program=$1
close_window=$2
desktop_entry=$3

if ! command -v weston >/dev/null || ! command -v Xwayland >/dev/null; then
    echo "SKIP: weston and Xwayland (the packages weston and xwayland) are not installed"
    exit 77
fi

. "$(dirname "$0")/session.sh"

runtime=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null; kill $compositor 2>/dev/null; wait; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
socket=baum-test-$$
weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
    --log="$runtime/weston.log" >/dev/null 2>&1 &
compositor=$!
display=
for _ in $(seq 300); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
    [ -n "$display" ] && break
    kill -0 "$compositor" 2>/dev/null || fail "weston ended: $(cat "$runtime/weston.log")"
    sleep 0.1
done
[ -n "$display" ] || fail "weston started no X server"

unset QT_QPA_PLATFORM
export DISPLAY=$display WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
"$program" &
pid=$!
window=$(find_window "$pid" '^Form1$')
[ -n "$window" ] || fail "no X11 window Form1 appeared on XWayland"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    fail "window class $(xprop -id "$window" WM_CLASS) is not $wm_class"

close_and_expect_exit "$close_window" "$window" "$pid"
pid=
echo "1 passed, 0 failed"
