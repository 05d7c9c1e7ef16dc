#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, writes a protocol with Return, opens the
# drawing window with F5 and finds it inside the screen; then the caret goes to the text
# area's first line (the trunk alone in full colour) and with Ctrl+End to its last (the
# whole tree in full colour), which must add ink to the window's picture. Then on a
# projector's 1024 by 768 pixels under a window manager, openbox: the drawing window stands
# beside the text area and the button, not over them, wholly on the screen, and a minimised
# drawing window comes back on F5. On the wide screen, a worksheet is saved through its dialog
# and read back with poppler's tools.
#   xvfb-drawing-test.sh PROGRAM CLOSE-WINDOW WINDOW-SHOT [SCREENSHOT-DIRECTORY]
# With a directory, the two windows' pictures and the worksheet's first page are saved there as
# PNG files.
set -euo pipefail
program=$1
close_window=$2
window_shot=$3
screenshots=${4:-}

# Each screen in a run of its own, on a virtual display of its own.
if [ -z "${5:-}" ]; then
    "$0" "$program" "$close_window" "$window_shot" "$screenshots" wide
    exec "$0" "$program" "$close_window" "$window_shot" "$screenshots" projector
fi
screen=$5

. "$(dirname "$0")/session.sh"
unset WAYLAND_DISPLAY
if [ "$screen" = projector ]; then
    on_virtual_display 1024x768x24 "$@"
else
    on_virtual_display 1600x1000x24 "$@"
fi

# Depth 6, start length 30, factor 0.7: a tree of 219 lines that fills the text area. By keys
# alone: openbox holds a click until it has seen it, while the keys typed after it go on to the
# window at once. From Button1, which has the focus, three fields back to the depth and two
# forward to the factor, each of which comes selected whole, and on to the button.
write_protocol() {
    xdotool key shift+Tab shift+Tab shift+Tab
    xdotool type --delay 5 6
    xdotool key Tab Tab
    xdotool type --delay 5 0.7
    xdotool key Tab Return
}

# Starts the program, writes the protocol and opens the drawing window with F5: sets pid,
# form and drawing.
start_and_draw() {
    "$program" &
    pid=$!
    trap 'kill $pid ${wm:-} 2>/dev/null || true' EXIT
    form=$(find_window "$pid" '^Form1$')
    [ -n "$form" ] || fail "no window Form1 appeared"
    # Without a window manager nothing activates windows: the test gives the focus itself.
    if [ -n "${wm:-}" ]; then activate "$form"; else xdotool windowfocus --sync "$form"; fi
    write_protocol
    xdotool key F5
    drawing=$(find_window "$pid" '^Zeichnung$')
    [ -n "$drawing" ] || fail "F5 opened no window Zeichnung"
}

# The outer bounds of an X window (with the frame a window manager puts around it) as
# "LEFT TOP RIGHT BOTTOM", right and bottom exclusive.
outer_bounds() {
    local geometry x y width height extents
    geometry=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
    height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*' | tr '\n' ' ' || true)
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

if [ "$screen" = projector ]; then
    start_openbox
    trap 'kill $wm 2>/dev/null || true' EXIT

    start_and_draw

    # The text area and the button as the form describes them (left 24, top 8, 169 wide,
    # down to the text area's bottom at 361), with the frame drawn around them.
    form_geometry=$(xwininfo -id "$form")
    form_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$form_geometry")
    form_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$form_geometry")
    kept="$((form_x + 23)) $((form_y + 7)) $((form_x + 194)) $((form_y + 362))"
    # The window manager may place the window after it appeared.
    on_screen() {
        bounds=$(outer_bounds "$drawing")
        read -r left top right bottom <<<"$bounds"
        [ "$right" -le 1024 ] && [ "$bottom" -le 768 ]
    }
    wait_until 30 on_screen || true
    read -r kept_left kept_top kept_right kept_bottom <<<"$kept"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
        fail "the drawing window ($bounds) is not wholly on the screen"
    [ "$left" -ge "$kept_right" ] || [ "$right" -le "$kept_left" ] ||
        [ "$top" -ge "$kept_bottom" ] || [ "$bottom" -le "$kept_top" ] ||
        fail "the drawing window ($bounds) covers the text area or the button ($kept)"

    # Minimised, it comes back on F5 in the main window: shown, no longer an icon.
    in_state() { xprop -id "$drawing" WM_STATE | grep -q "$1"; }
    xdotool windowminimize --sync "$drawing"
    wait_until 30 in_state Iconic || fail "the drawing window was not minimised"
    activate "$form"
    xdotool key F5
    wait_until 30 in_state Normal ||
        fail "F5 did not bring back the minimised drawing window ($(xprop -id "$drawing" WM_STATE))"
    xwininfo -id "$drawing" | grep -q IsViewable || fail "the drawing window came back unseen"

    close_and_expect_exit "$close_window" "$form" "$pid"
    kill "$wm" 2>/dev/null || true
    trap - EXIT
    echo "1 passed, 0 failed"
    exit 0
fi

start_and_draw
read -r left top right bottom <<<"$(outer_bounds "$drawing")"
# Beside the main window (200 + 679 pixels wide), where the screen has room.
[ "$left" -ge 879 ] && [ "$top" -ge 0 ] && [ "$right" -le 1600 ] && [ "$bottom" -le 1000 ] ||
    fail "the drawing window ($left $top $right $bottom) is not beside Form1 inside the screen"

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

ink() { "$window_shot" "$drawing" | sed -n 's/^ink //p'; }
ink_above() { [ "$(ink)" -gt "$1" ]; }
ink_below() { [ "$(ink)" -lt "$1" ]; }
ink_not() { [ "$(ink)" != "$1" ]; }
ink_is() { [ "$(ink)" = "$1" ]; }

# With the caret after the last line, the whole tree is drawn in full colour.
wait_until 30 ink_above 1000 || fail "the drawing window shows no tree (ink $(ink))"
full=$(settled_ink)
# From the button to the text area, to its first line: the trunk alone in full colour.
xdotool windowfocus --sync "$form"
xdotool key Tab ctrl+Home
wait_until 30 ink_below $((full - 500)) ||
    fail "Ctrl+Home did not leave the trunk alone in full colour (ink $full, then $(ink))"
trunk=$(settled_ink)
xdotool key ctrl+End
if ! wait_until 30 ink_above $((trunk + 500)); then
    [ -z "$screenshots" ] || "$window_shot" "$drawing" "$screenshots/failed.png" >/dev/null
    fail "Ctrl+End did not draw the tree in full colour (ink $trunk, then $(ink))"
fi
tree=$(settled_ink)

# Zoomed in about the pointer with Ctrl++, the picture changes; Ctrl+0 shows the whole tree as
# before.
xdotool windowfocus --sync "$drawing"
xdotool mousemove --window "$drawing" 200 150
xdotool key ctrl+plus ctrl+plus ctrl+plus
wait_until 30 ink_not "$tree" || fail "Ctrl++ did not zoom in (ink $tree before and after)"
xdotool key ctrl+0
wait_until 30 ink_is "$tree" ||
    fail "Ctrl+0 did not show the whole tree again (ink $tree, then $(ink))"

# A worksheet through its dialog: Ctrl+S, a name ending in .pdf, Return. It is an A4 document
# with the trunk's number on its first page and every line of the protocol with its number
# on the pages after it.
worksheet=$helper_logs/arbeitsblatt.pdf
xdotool windowfocus --sync "$drawing"
xdotool key ctrl+s
dialog=$(find_window "$pid" '^Arbeitsblatt speichern$')
[ -n "$dialog" ] || fail "Ctrl+S opened no dialog \"Arbeitsblatt speichern\""
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 5 "$worksheet"
xdotool key Return
saved() { [ -s "$worksheet" ] && pdfinfo "$worksheet" >/dev/null 2>&1; }
wait_until 60 saved || fail "no worksheet was saved as $worksheet"
info=$(pdfinfo "$worksheet")
grep -q '(A4)' <<<"$info" || fail "the worksheet is not A4: $info"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
[ "$pages" -ge 2 ] || fail "the worksheet has no protocol pages ($pages pages)"
first_page=$(pdftotext -f 1 -l 1 "$worksheet" - | tr -s ' \n' '  ')
for number in 1 3 5; do
    grep -qw "$number" <<<"$first_page" || fail "branch number $number missing on the first page"
done
protocol_pages=$(pdftotext -f 2 -l "$pages" -layout "$worksheet" - | tr -s ' \n' '  ')
for line in '1 VW 30' '2 DL 45' '219 RW 30'; do
    grep -qF " $line " <<<" $protocol_pages " || fail "the protocol pages lack \"$line\""
done
[ -z "$screenshots" ] ||
    pdftoppm -r 60 -f 1 -l 1 -singlefile -png "$worksheet" "$screenshots/arbeitsblatt"

if [ -n "$screenshots" ]; then
    # Part of the way through: the call of line 80 marked, the rest still faint; and zoomed in
    # on that call.
    xdotool windowfocus --sync "$form"
    xdotool key ctrl+Home
    for _ in $(seq 79); do xdotool key Down; done
    settled_ink >/dev/null
    "$window_shot" "$form" "$screenshots/hauptfenster.png" >/dev/null
    "$window_shot" "$drawing" "$screenshots/zeichnung.png" >/dev/null
    xdotool windowfocus --sync "$drawing"
    xdotool mousemove --window "$drawing" 150 95
    xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus
    settled_ink >/dev/null
    "$window_shot" "$drawing" "$screenshots/zeichnung-vergroessert.png" >/dev/null
    # The open calls beside the tree, its levels in their colours.
    xdotool key ctrl+0 F9 alt+c
    sleep 1
    settled_ink >/dev/null
    "$window_shot" "$drawing" "$screenshots/zeichnung-aufrufe.png" >/dev/null
fi

# Closing the main window ends the program, with the drawing window open.
close_and_expect_exit "$close_window" "$form" "$pid"
trap - EXIT
