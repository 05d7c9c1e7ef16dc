#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# A session of the real program on a virtual X display under strace, with a home folder that
# does not exist and no D-Bus session bus: start, Return, F5, play, "Bild speichern…" with a
# typed name, the same again over the saved file, and a close request while the file dialog
# is up, carried out after the dialog. Every call that writes to the file system must be
# about the named file or its replacement, and no process may be started (nor tried), so
# that the program leaves nothing behind: no settings, no folders, no D-Bus daemon.
# XDG_RUNTIME_DIR is set, as in every desktop session: without it Qt makes /tmp/runtime-USER.
# Then once more with a session bus, which the program uses, for the screen readers.
#   xvfb-strace-test.sh PROGRAM CLOSE-WINDOW
set -euo pipefail
[ -z "${BAUM_TRACE_SCRIPT:-}" ] || { exec 19>>"$BAUM_TRACE_SCRIPT"; BASH_XTRACEFD=19; set -x; }
program=$1
close_window=$2

. "$(dirname "$0")/session.sh"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME
on_virtual_display 1600x1000x24 "$@"
command -v strace >/dev/null || fail "strace is not installed (scripts/install-deps.sh installs it)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/out" "$scratch/tmp"
export HOME=$scratch/no-home XDG_RUNTIME_DIR=$scratch/runtime TMPDIR=$scratch/tmp
named=$scratch/out/baum.svg

# One file of calls per process and thread, so that no call is split by another's.
# (LeakSanitizer, in a build with the sanitizers, cannot look for leaks under strace.)
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -ff -qq -y -o "$scratch/trace" -e trace=%file,%process "$program" 2>"$scratch/stderr" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
# The program is strace's child; its windows bear its process id.
traced=
for _ in $(seq 600); do
    traced=$(pgrep -P "$pid" | head -n 1) && break
    sleep 0.1
done
[ -n "$traced" ] || fail "strace started no program"

form=$(find_window "$traced" '^Form1$')
[ -n "$form" ] || fail "no window Form1 appeared"
xdotool windowfocus --sync "$form"
xdotool key Return F5
drawing=$(find_window "$traced" '^Zeichnung$')
[ -n "$drawing" ] || fail "F5 opened no window Zeichnung"
xdotool windowfocus --sync "$drawing"
xdotool key space

# "Bild speichern…" is pressed with its letter, as Alt+B.
open_save_dialog() {
    xdotool windowfocus --sync "$drawing"
    xdotool key alt+b
    dialog=$(find_window "$traced" '^Bild speichern$' 30)
    [ -n "$dialog" ] || fail "no file dialog appeared"
    xdotool windowfocus --sync "$dialog"
}

# Waits for FILE to hold an SVG picture.
expect_picture() {
    for _ in $(seq 300); do
        grep -q '</svg>' "$1" 2>/dev/null && return
        sleep 0.1
    done
    fail "no picture was saved as $1"
}

open_save_dialog
xdotool type --delay 5 "$named"
xdotool key Return
expect_picture "$named"

# Over the saved file: the dialog asks first, "Ja" (Alt+J) replaces it.
mv "$named" "$named.first"
echo old >"$named"
open_save_dialog
xdotool type --delay 5 "$named"
xdotool key Return
question=
for _ in $(seq 300); do
    question=$(xdotool search --all --onlyvisible --pid "$traced" --name '^Bild speichern$' |
        grep -vx "$dialog" | head -n 1) && break
    sleep 0.1
done
[ -n "$question" ] || fail "no question whether to replace the file"
xdotool windowfocus --sync "$question"
xdotool key alt+j
expect_picture "$named"
rm "$named.first"

open_save_dialog
"$close_window" "$form"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while its file dialog was up"
xdotool key Escape
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the close request was dropped: the program runs on after the dialog"
status=0
wait "$pid" || status=$?
trap 'rm -rf "$scratch"' EXIT
[ "$status" -eq 0 ] || fail "exit code $status after the close request was carried out ($(cat "$scratch/stderr"))"

[ "$(ls -A "$scratch/out")" = baum.svg ] || fail "the folder holds more than the saved file: $(ls -A "$scratch/out")"
[ ! -e "$HOME" ] || fail "the missing home folder was made: $(find "$HOME")"

# Started processes: the program's own start is the one execve; a process (not a thread)
# comes from a clone without CLONE_THREAD, or from fork.
started=$(cat "$scratch"/trace.* | grep -E '^(execve|execveat)\(' | sed 1d || true)
[ -z "$started" ] || fail "the program started (or tried to start) a process: $started"
forked=$(cat "$scratch"/trace.* | grep -E '^(v?fork\(|clone3?\()' | grep -v CLONE_THREAD || true)
[ -z "$forked" ] || fail "the program made a process: $forked"

# Calls that change the file system and succeeded. Every path they name (a descriptor's
# path stands beside it, -y; the working folder's beside AT_FDCWD does not count) must be
# the named file, the replacement's temporary name, or /proc/self/fd/N, the nameless file
# that takes one of those names; a nameless file may be made in the named file's folder, or
# in TMPDIR for the picture's moves, where it goes with the program.
writes=$(cat "$scratch"/trace.* | grep -v ' = -1 ' |
    grep -E '^(open|openat|openat2|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE)|^(mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|chmod|fchmodat|chown|lchown|fchownat|truncate|utime|utimes|utimensat|mknod|mknodat|setxattr|lsetxattr|removexattr|lremovexattr)\(' || true)
grep -q "\"$named\"" <<<"$writes" || fail "strace saw no write of $named"
while IFS= read -r call; do
    arguments=$(sed -E 's/\) = [^=]*$//; s/AT_FDCWD<[^>]*>//g' <<<"$call")
    while IFS= read -r path; do
        case $path in
            "$named" | "$scratch/out/.baumprotokoll-"*.tmp | /proc/self/fd/*) ;;
            "$scratch/out" | "$TMPDIR") [[ $call == *O_TMPFILE* ]] ||
                fail "the program changed a folder: $call" ;;
            *) fail "the program wrote where nobody named a file: $call" ;;
        esac
    done < <(grep -oE '"[^"]*"|<[^>]*>' <<<"$arguments" | sed 's/^["<]//; s/[">]$//' || true)
done <<<"$writes"
# Where a session bus runs, the accessibility bridge talks to it.
if ! command -v dbus-daemon >/dev/null; then
    fail "dbus-daemon is not installed (scripts/install-deps.sh installs it)"
fi
bus=$scratch/bus
dbus-daemon --session --address="unix:path=$bus" --nofork --nopidfile 2>"$scratch/daemon.log" &
daemon=$!
trap 'kill $daemon 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 300); do
    [ -S "$bus" ] && break
    sleep 0.1
done
[ -S "$bus" ] || fail "the test's dbus-daemon did not start"
DBUS_SESSION_BUS_ADDRESS=unix:path=$bus ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -qq -o "$scratch/connects" -e trace=connect "$program" &
pid=$!
trap 'kill $pid $daemon 2>/dev/null || true; rm -rf "$scratch"' EXIT
traced=
for _ in $(seq 600); do
    traced=$(pgrep -P "$pid" | head -n 1) && break
    sleep 0.1
done
form=$(find_window "$traced" '^Form1$')
[ -n "$form" ] || fail "no window Form1 appeared with a session bus"
for _ in $(seq 300); do
    grep -qF "sun_path=\"$bus\"}, " "$scratch/connects" && break
    sleep 0.1
done
grep -F "sun_path=\"$bus\"}, " "$scratch/connects" | grep -q ' = 0$' ||
    fail "the program did not use the session bus: $(grep sun_path "$scratch/connects")"
close_and_expect_exit "$close_window" "$form" "$pid"
kill "$daemon"
trap 'rm -rf "$scratch"' EXIT
echo "1 passed, 0 failed"
