#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display as a user would, finds its window where
# it was designed with the program's title as its icon's name, presses Return, has a start
# length too long for one line reported in an error box of a message box's size, closes the
# window, and expects exit code 0.
#   xvfb-session-test.sh PROGRAM CLOSE-WINDOW
set -euo pipefail
program=$1
close_window=$2

if [ "${3:-}" != "--on-display" ]; then
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    exec xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -dpi 96' \
        "$0" "$program" "$close_window" --on-display
fi

fail() {
    echo "FAIL: $*"
    echo "0 passed, 1 failed"
    exit 1
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Form1$' | head -n 1)
[ -n "$window" ] || fail "no window Form1 appeared"
geometry=$(xwininfo -id "$window")
for expected in 'Absolute upper-left X:  200' 'Absolute upper-left Y:  99' \
                'Width: 679' 'Height: 483'; do
    grep -qF "$expected" <<<"$geometry" || fail "window not where it was designed ($expected)"
done

# The protocol appears in the text area: the window's picture changes.
before=$(xwd -silent -id "$window" | md5sum)
xdotool key Return
after=$before
for _ in $(seq 100); do
    after=$(xwd -silent -id "$window" | md5sum)
    [ "$after" != "$before" ] && break
    sleep 0.1
done
[ "$after" != "$before" ] || fail "Return wrote nothing"

# Window lists and minimised windows show the program's title; the caption stays Form1.
icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME)
grep -qF '"baumprotokoll"' <<<"$icon_name" || fail "icon name is not the title ($icon_name)"

# 300 characters as the start length: the error box wraps the message within two fifths of
# the 1024 pixels of the screen and grows in height instead.
xdotool mousemove --window "$window" 340 60 click 1
xdotool key ctrl+a
xdotool type --delay 2 "$(printf 'x%.0s' $(seq 300))"
xdotool mousemove --window "$window" 100 24 click 1
# The box is the program's other visible window with its title (the main window's icon
# bears it too).
error_boxes() {
    xdotool search --onlyvisible --pid "$pid" --name '^baumprotokoll$' | grep -vx "$window"
}
box=
for _ in $(seq 600); do
    box=$(error_boxes | head -n 1) && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box appeared"
box_width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
box_height=$(xwininfo -id "$box" | sed -n 's/^ *Height: //p')
[ "$box_width" -ge 341 ] && [ "$box_width" -le 512 ] ||
    fail "error box $box_width pixels wide, not a third to a half of the screen"
# The quoted input alone takes three lines or more at that width.
[ "$box_height" -ge 100 ] && [ "$box_height" -le 768 ] ||
    fail "error box $box_height pixels high: the message does not wrap"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 600); do
    error_boxes >/dev/null || break
    sleep 0.1
done
error_boxes >/dev/null && fail "the error box stayed after Return"

# Close it as a window manager does, and give it a minute to end.
"$close_window" "$window"
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after its window was closed"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "exit code $status after closing the window"
echo "1 passed, 0 failed"
