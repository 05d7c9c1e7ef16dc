#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display as a user would, finds its window where
# it was designed, presses Return, closes it, and expects exit code 0.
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
