#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at the edges of its surroundings, on a virtual X display. Under a limit of
# its address space (ulimit -v) from 60 to 120 MB it ends within 20 seconds with its German
# line on standard error and exit code 255, below about 75 MB with the system loader's
# refusal and 127 before it runs at all; under a limit with room it shows its window. Then an
# X server that goes away while the window is up ends it with its German line and 255.
#   xvfb-limits-test.sh PROGRAM CLOSE-WINDOW
set -euo pipefail
[ -z "${BAUM_TRACE_SCRIPT:-}" ] || { exec 19>>"$BAUM_TRACE_SCRIPT"; BASH_XTRACEFD=19; set -x; }
program=$1
close_window=$2

. "$(dirname "$0")/session.sh"
unset WAYLAND_DISPLAY
on_virtual_display 1024x768x24 "$@"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name=$(basename "$program")
# As in a desktop session: without it Qt says where it makes one of its own.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

# Runs the program under a limit of MEGABYTES of address space. Sets `outcome` to "window"
# once its window shows (leaving it running as $pid), or to its exit code once it ends, within
# 20 seconds.
start_with_limit() {
    (ulimit -v $(($1 * 1024)) && exec "$program") >/dev/null 2>"$scratch/stderr" &
    pid=$!
    outcome=hang
    for _ in $(seq 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            outcome=0
            wait "$pid" || outcome=$?
            return
        fi
        if xdotool search --all --onlyvisible --pid "$pid" --name '^Form1$' >/dev/null; then
            outcome=window
            return
        fi
        sleep 0.1
    done
    kill -9 "$pid"
}

# AddressSanitizer maps terabytes of address space for itself: a program built with it
# cannot start under any such limit, and is tried under none.
if ldd "$program" | grep -q libasan; then
    echo "xvfb-limits-test.sh: built with AddressSanitizer, tried under no ulimit -v"
else
    for megabytes in 60 70 80 90 100 110 120; do
        start_with_limit "$megabytes"
        said=$(cat "$scratch/stderr")
        case $outcome in
            255) [ "$said" = "$name: Nicht genügend Arbeitsspeicher für die grafische Oberfläche" ] ||
                     fail "under $megabytes MB it said: $said" ;;
            127) [ "$megabytes" -lt 75 ] && grep -q 'error while loading shared libraries' <<<"$said" ||
                     fail "under $megabytes MB the program did not load: $said" ;;
            *) fail "under $megabytes MB: $outcome, not the line and 255 ($said)" ;;
        esac
    done
    start_with_limit 1024
    [ "$outcome" = window ] ||
        fail "under 1024 MB no window appeared: $outcome ($(cat "$scratch/stderr"))"
    close_and_expect_exit "$close_window" "$(find_window "$pid" '^Form1$')" "$pid"
fi

# An X server of the test's own, which goes away under the window.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display=:$(cat "$scratch/display")
[ "$display" != : ] || fail "the test's X server did not start"
DISPLAY=$display "$program" 2>"$scratch/stderr" &
pid=$!
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$scratch"' EXIT
window=$(DISPLAY=$display find_window "$pid" '^Form1$')
[ -n "$window" ] || fail "no window Form1 appeared on $display"
# Terminated, the server drops its clients as a crash would, and still removes its socket and
# lock file.
kill "$server"
{ wait "$server"; } 2>/dev/null || true
wait_until 60 ended "$pid" || fail "the program runs on without its X server"
status=0
wait "$pid" || status=$?
trap 'rm -rf "$scratch"' EXIT
said=$(cat "$scratch/stderr")
[ "$status" -eq 255 ] && [ "$said" = "$name: Die Verbindung zur grafischen Oberfläche ist abgebrochen (DISPLAY=$display)" ] ||
    fail "without its X server: exit code $status, said: $said"
echo "1 passed, 0 failed"
