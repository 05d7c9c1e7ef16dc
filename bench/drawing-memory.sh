#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (VmHWM) of the program on a screen of 1920 by 1080 pixels, at the scales given,
# under openbox: after a click at depth 12 (its error box answered) without the drawing
# window, with it at its size, and with it full screen, each after a few steps through the
# protocol. Figures, not a test.
#   drawing-memory.sh PROGRAM SCALE...   (on an X display of its own: run under xvfb-run)
set -euo pipefail
program=$1
shift

# The first visible window of process $1 named $2 that is not $3.
window_of() {
    local found=""
    for _ in $(seq 200); do
        found=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" | grep -vx "${3:-0}" | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || { echo "drawing-memory: no window $2" >&2; return 1; }
    echo "$found"
}

measure() {
    local scale=$1 shown=$2
    QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
    local pid=$!
    local form box drawing size="-"
    form=$(window_of "$pid" '^Form1$')
    xdotool mousemove --window "$form" $((250 * scale)) $((20 * scale)) click 1
    xdotool key ctrl+a type 12
    xdotool mousemove --window "$form" $((100 * scale)) $((24 * scale)) click 1
    box=$(window_of "$pid" '^baumprotokoll$' "$form")
    xdotool windowfocus --sync "$box" key Return
    sleep 1
    if [ "$shown" != without ]; then
        xdotool windowfocus --sync "$form" key F5
        drawing=$(window_of "$pid" '^Zeichnung$' "$form")
        [ "$shown" = "full screen" ] && xdotool windowfocus --sync "$drawing" key ctrl+shift+f
        sleep 2
        for key in Home Right Right End Left; do
            xdotool windowfocus --sync "$drawing" key "$key"
            sleep 0.3
        done
        size=$(xwininfo -id "$drawing" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    fi
    local peak
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '  scale %s, drawing window %-12s %-10s peak %6.1f MiB\n' "$scale" "$shown" "$size" \
        "$(awk -v kib="$peak" 'BEGIN {print kib / 1024}')"
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 2
echo "drawing-memory: depth 12, 30, 1 on 1920x1080, peak memory (VmHWM)"
for scale in "$@"; do
    for shown in without "at its size" "full screen"; do
        measure "$scale" "$shown"
    done
done
