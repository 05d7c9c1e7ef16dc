# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program on a display: a failure in the closing line
# that ctest reads, finding the program's windows, and the end of the program after its main
# window was closed.

fail() {
    echo "FAIL: $*"
    echo "0 passed, 1 failed"
    exit 1
}

# The first visible window of the program PID whose title matches NAME, waiting up to
# SECONDS (60) for it. (Without --all, xdotool takes windows that match either condition.)
find_window() {
    timeout "${3:-60}" xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n 1
}

# Closes WINDOW as a window manager does and expects the program PID to end within a minute
# with exit code 0.
close_and_expect_exit() {
    local close_window=$1 window=$2 pid=$3 status=0
    "$close_window" "$window"
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after its window was closed"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after closing the window"
}
