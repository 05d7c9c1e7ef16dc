# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program on a display: a failure in the closing line
# that ctest reads, with the end of every helper's log; waiting for a condition; finding the
# program's windows; a window manager; and the end of the program after its main window was
# closed. Nothing here waits for a fixed time: on a busy machine every step may take long,
# so each waits for what it needs, up to a bound far beyond what it takes.

# The helpers (the X server, the window manager) write into logs here, in the test's working
# folder, where they stay after a failure.
helper_logs=$PWD/$(basename "$0" .sh)-logs

fail() {
    echo "FAIL: $*"
    local log
    for log in "$helper_logs"/*.log; do
        [ -s "$log" ] || continue
        echo "--- the end of $log ---"
        tail -n 40 "$log"
    done
    echo "0 passed, 1 failed"
    exit 1
}

# Runs COMMAND until it succeeds, for up to SECONDS of the clock; fails when it never does.
wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# Runs the calling script again on a virtual X display of its own with a screen of SIZE
# (1024x768x24), unless it already runs there; its arguments follow SIZE. The X server picks
# a display number that no other server uses (-displayfd), also none in another chroot or
# container that shares this machine's abstract sockets, where xvfb-run's look at the lock
# files in /tmp can pick a taken one; a cookie keeps other clients out. It never resets
# (-noreset): an X server resets when its last client leaves, and a client that connects
# meanwhile, such as openbox after the program has ended, is turned away. The server's output
# goes to a log.
on_virtual_display() {
    local size=$1
    shift
    [ "${BAUM_ON_VIRTUAL_DISPLAY:-}" != "$0" ] || return 0
    rm -rf "$helper_logs"
    mkdir -p "$helper_logs"
    unset QT_QPA_PLATFORM
    export XAUTHORITY=$helper_logs/xauthority
    local cookie number status=0
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    # The server takes every cookie in its file, whatever display it is written for.
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
    Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$XAUTHORITY" -screen 0 "$size" -dpi 96 \
        3>"$helper_logs/display" >"$helper_logs/xvfb.log" 2>&1 &
    virtual_server=$!
    trap 'kill $virtual_server 2>/dev/null || true' EXIT
    server_ready() {
        kill -0 "$virtual_server" 2>/dev/null || fail "the X server Xvfb ended at its start"
        grep -q '^[0-9][0-9]*$' "$helper_logs/display"
    }
    wait_until 30 server_ready || fail "the X server Xvfb did not start within 30 seconds"
    number=$(cat "$helper_logs/display")
    xauth -q -f "$XAUTHORITY" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"
    DISPLAY=:$number BAUM_ON_VIRTUAL_DISPLAY=$0 "$0" "$@" || status=$?
    exit "$status"
}

# The first visible window of the program PID whose title matches NAME, waiting up to
# SECONDS (60) for it. (Without --all, xdotool takes windows that match either condition.)
find_window() {
    timeout "${3:-60}" xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n 1
}

# Starts openbox with Debian's default configuration and waits until it manages the screen;
# its process id is in $wm. Openbox also keeps a log in its cache folder, which is the test's
# here, so that nothing is left in the home folder.
start_openbox() {
    command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh installs it)"
    XDG_CACHE_HOME=$helper_logs openbox --sm-disable >"$helper_logs/openbox.log" 2>&1 &
    wm=$!
    wait_until 30 openbox_ready || fail "openbox did not start within 30 seconds"
}

openbox_ready() {
    kill -0 "$wm" 2>/dev/null || fail "openbox ended at its start"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Has the window manager activate WINDOW, and waits until it is the active window.
activate() {
    wait_until 30 activated "$1" || fail "the window manager did not activate window $1"
}

activated() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ] && return 0
    xdotool windowactivate "$1" 2>/dev/null
    return 1
}

# Closes WINDOW as a window manager does and expects the program PID to end within a minute
# with exit code 0.
close_and_expect_exit() {
    local close_window=$1 window=$2 pid=$3 status=0
    "$close_window" "$window"
    wait_until 60 ended "$pid" || fail "the program did not end after its window was closed"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after closing the window"
}

ended() {
    ! kill -0 "$1" 2>/dev/null
}
