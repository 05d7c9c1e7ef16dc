#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display as a user would, finds its window where
# it was designed with the program's title as its icon's name, presses Return, has a start
# length too long for one line reported in an error box of a message box's size, closes the
# window, and expects exit code 0. Then once more under a window manager, openbox with Debian's
# default configuration: the window's icon name and icon sizes, a stack overflow's error box
# wide enough for its caption in openbox's title bar, and a close request while the box is up,
# carried out after the box is answered.
#   xvfb-session-test.sh PROGRAM CLOSE-WINDOW TEXT-WIDTH
set -euo pipefail
program=$1
close_window=$2
text_width=$3

. "$(dirname "$0")/session.sh"
unset WAYLAND_DISPLAY
on_virtual_display 1024x768x24 "$@"

# A launcher that follows the desktop entry's StartupNotify=true gives the program an id in
# DESKTOP_STARTUP_ID and shows that it starts until the program, as its window appears,
# says that it has: in _NET_STARTUP_INFO messages to the root window, which xev hears (and
# writes down at once, line by line, not when its buffer is full).
stdbuf -oL xev -root -event property >"$helper_logs/xev.log" 2>&1 &
xev=$!
trap 'kill $xev 2>/dev/null || true' EXIT
xev_listens() {
    xprop -root -f _BAUM_TEST 8s -set _BAUM_TEST listening
    grep -q '_BAUM_TEST' "$helper_logs/xev.log"
}
wait_until 30 xev_listens || fail "xev does not hear the root window"

DESKTOP_STARTUP_ID=baumprotokoll-test_TIME0 "$program" &
pid=$!
trap 'kill $pid $xev 2>/dev/null || true' EXIT

window=$(find_window "$pid" '^Form1$')
[ -n "$window" ] || fail "no window Form1 appeared"
wait_until 30 grep -q '_NET_STARTUP_INFO_BEGIN' "$helper_logs/xev.log" ||
    fail "the program did not say that it has started (startup notification)"
kill "$xev"
geometry=$(xwininfo -id "$window")
for expected in 'Absolute upper-left X:  200' 'Absolute upper-left Y:  99' \
                'Width: 679' 'Height: 483'; do
    grep -qF "$expected" <<<"$geometry" || fail "window not where it was designed ($expected)"
done

# The protocol appears in the text area: the window's picture changes.
picture() {
    xwd -silent -id "$window" | md5sum
}
changed() {
    [ "$(picture)" != "$before" ]
}
before=$(picture)
xdotool key Return
wait_until 30 changed || fail "Return wrote nothing"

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
    xdotool search --all --onlyvisible --pid "$pid" --name '^baumprotokoll$' | grep -vx "$window"
}
error_box_shown() {
    box=$(error_boxes | head -n 1)
}
wait_until 30 error_box_shown || fail "no error box appeared"
box_width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
box_height=$(xwininfo -id "$box" | sed -n 's/^ *Height: //p')
[ "$box_width" -ge 341 ] && [ "$box_width" -le 512 ] ||
    fail "error box $box_width pixels wide, not a third to a half of the screen"
# The quoted input alone takes three lines or more at that width.
[ "$box_height" -ge 100 ] && [ "$box_height" -le 768 ] ||
    fail "error box $box_height pixels high: the message does not wrap"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 30 eval '! error_boxes >/dev/null' || fail "the error box stayed after Return"

# Close it as a window manager does, and give it a minute to end.
close_and_expect_exit "$close_window" "$window" "$pid"
trap - EXIT

# --- Under openbox ---
start_openbox
trap 'kill $wm 2>/dev/null || true' EXIT

# A small stack: a deep tree ends in the error box "Stapelüberlauf.", the shortest there is.
(ulimit -s 400 && exec "$program") &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
window=$(find_window "$pid" '^Form1$' 20)
[ -n "$window" ] || fail "no window Form1 appeared under openbox"

# The classic icon name too, for window lists that read only that one.
icon_name=$(xprop -id "$window" WM_ICON_NAME)
[ "$icon_name" = 'WM_ICON_NAME(STRING) = "baumprotokoll"' ] || fail "WM_ICON_NAME: $icon_name"
# The icon comes once the window has painted its first frame.
icons_given() {
    icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    grep -qF "Icon (256 x 256)" <<<"$icons"
}
wait_until 30 icons_given || fail "no icon of 256 pixels ($icons)"
for size in 16 22 24 32 48 64 128 256; do
    grep -qF "Icon ($size x $size)" <<<"$icons" || fail "no icon of $size pixels ($icons)"
done

# By keys alone: openbox holds a click until it has seen it, while the keys typed after it
# go on to the window at once. From Button1, which has the focus, three fields back to the
# depth, which comes selected whole, and forward again to the button.
activate "$window"
xdotool key shift+Tab shift+Tab shift+Tab
xdotool type --delay 2 100000
xdotool key Tab Tab Tab Return
wait_until 30 error_box_shown || fail "no error box appeared for a stack overflow"
# Debian's openbox draws the title in sans, bold, 8 points (rc.xml), beside the window's icon
# and three buttons of the theme Clearlooks: it shows the whole of a title that takes w pixels
# on a window w + 106 pixels wide or wider, and cuts it on narrower ones.
caption=$(QT_QPA_PLATFORM=offscreen "$text_width" sans 8 baumprotokoll)
box_width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
[ "$box_width" -ge $((caption + 106)) ] ||
    fail "error box $box_width pixels wide: openbox cuts its caption of $caption pixels"

# A close request while the box is up waits for the box, and is carried out after it.
"$close_window" "$window"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while its error box was up"
xwininfo -id "$window" | grep -q 'IsViewable' || fail "the window closed while the box was up"
activate "$box"
xdotool key Return
wait_until 30 ended "$pid" || fail "the close request was dropped: the program runs on after the box"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status after the close request was carried out"
kill "$wm" 2>/dev/null || true
trap - EXIT
echo "1 passed, 0 failed"
