#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, writes a protocol with Return, opens the
# drawing window with F5 and finds it inside the screen; then the caret goes to the text
# area's first line (the trunk alone in full colour) and with Ctrl+End to its last (the
# whole tree in full colour), which must add ink to the window's picture.
#   xvfb-drawing-test.sh PROGRAM CLOSE-WINDOW WINDOW-SHOT [SCREENSHOT-DIRECTORY]
# With a directory, the two windows' pictures are saved there as PNG files.
set -euo pipefail
program=$1
close_window=$2
window_shot=$3
screenshots=${4:-}

. "$(dirname "$0")/session.sh"
unset WAYLAND_DISPLAY
on_virtual_display 1600x1000x24 "$@"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

form=$(find_window "$pid" '^Form1$')
[ -n "$form" ] || fail "no window Form1 appeared"

# Depth 6, start length 30, factor 0.7: a tree of 219 lines that fills the text area.
xdotool mousemove --window "$form" 250 20 click 1
xdotool key ctrl+a
xdotool type --delay 5 6
xdotool mousemove --window "$form" 400 100 click 1
xdotool key ctrl+a
xdotool type --delay 5 0.7
xdotool mousemove --window "$form" 100 24 click 1
sleep 0.5
xdotool key F5
drawing=$(find_window "$pid" '^Zeichnung$')
[ -n "$drawing" ] || fail "F5 opened no window Zeichnung"

geometry=$(xwininfo -id "$drawing")
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
# Beside the main window (200 + 679 pixels wide), where the screen has room.
[ "$x" -ge 879 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1600 ] && [ $((y + height)) -le 1000 ] ||
    fail "the drawing window at $x,$y with $width x $height is not beside Form1 inside the screen"

# Waits until the drawing window's ink settles after a key, and prints it.
settled_ink() {
    local last= now
    for _ in $(seq 50); do
        sleep 0.2
        now=$("$window_shot" "$drawing" | sed -n 's/^ink //p')
        [ "$now" = "$last" ] && break
        last=$now
    done
    echo "$now"
}

# From the button to the text area.
xdotool windowfocus --sync "$form"
xdotool key Tab ctrl+Home
trunk=$(settled_ink)
xdotool key ctrl+End
tree=$(settled_ink)
if [ "$tree" -le $((trunk + 500)) ]; then
    [ -z "$screenshots" ] || "$window_shot" "$drawing" "$screenshots/failed.png" >/dev/null
    fail "Ctrl+End did not draw the tree in full colour (ink $trunk, then $tree)"
fi

if [ -n "$screenshots" ]; then
    # Part of the way through: the call of line 80 marked, the rest still faint.
    xdotool key ctrl+Home
    for _ in $(seq 79); do xdotool key Down; done
    settled_ink >/dev/null
    "$window_shot" "$form" "$screenshots/hauptfenster.png" >/dev/null
    "$window_shot" "$drawing" "$screenshots/zeichnung.png" >/dev/null
fi

# Closing the main window ends the program, with the drawing window open.
close_and_expect_exit "$close_window" "$form" "$pid"
trap - EXIT
echo "1 passed, 0 failed"
