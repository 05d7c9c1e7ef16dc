// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole programs side by side, alternating runs, medians:
//   process-bench startup RUNS PROGRAM MINIMAL   exec until the window is mapped, and until
//                                                it has painted and closed (on a display)
//   process-bench cli RUNS CLI                   depth 22 to /dev/null against cat of the
//                                                same bytes; peak memory at depth 10 and 22

#include "common/CloseRequest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Measurement
{
    double mappedMs = 0;
    double doneMs = 0;
    long peakKiB = 0;
};

double milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

pid_t spawn(const std::vector<std::string> &command, int output)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
        }
        std::vector<char *> argv;
        for (const std::string &word : command) {
            argv.push_back(const_cast<char *>(word.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

long waitForExit(pid_t pid)
{
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process-bench: a run did not end with exit code 0\n");
        std::exit(1);
    }
    return usage.ru_maxrss;
}

Measurement runToExit(const std::vector<std::string> &command)
{
    const int devNull = open("/dev/null", O_WRONLY);
    const auto start = Clock::now();
    const long peak = waitForExit(spawn(command, devNull));
    const double elapsed = milliseconds(start, Clock::now());
    close(devNull);
    return {elapsed, elapsed, peak};
}

// Starts the program, waits until its window is mapped, then asks it to close the window:
// the close request is queued behind the window's first expose, so the program paints first.
// `connection` stays open for the whole benchmark: an X server resets when its last client
// leaves.
Measurement runWindow(xcb_connection_t *connection, const std::string &program)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t pid = spawn({program}, -1);
    Measurement measurement;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        std::free(event);
        if (!mapped) {
            continue;
        }
        measurement.mappedMs = milliseconds(start, Clock::now());
        requestClose(connection, window);
        break;
    }
    measurement.peakKiB = waitForExit(pid);
    measurement.doneMs = milliseconds(start, Clock::now());
    return measurement;
}

using Run = std::function<Measurement()>;

// `window`: the programs show a window, and the time until it is mapped is printed too.
void compare(const char *name, const char *floorName, int runs, bool window, const Run &program,
             const Run &floor)
{
    std::vector<double> mapped[2];
    std::vector<double> done[2];
    std::vector<double> peak[2];
    for (int run = 0; run < runs; ++run) {
        for (int side = 0; side < 2; ++side) {
            const Measurement m = side == 0 ? program() : floor();
            mapped[side].push_back(m.mappedMs);
            done[side].push_back(m.doneMs);
            peak[side].push_back(static_cast<double>(m.peakKiB) / 1024.0);
        }
    }
    for (int side = 0; side < 2; ++side) {
        std::printf("  %-20s ", side == 0 ? name : floorName);
        if (window) {
            std::printf("%8.2f ms until mapped, ", median(mapped[side]));
        }
        std::printf("%8.2f ms in all, %6.1f MiB peak\n", median(done[side]), median(peak[side]));
    }
    std::printf("  %-20s ", "ratio");
    if (window) {
        std::printf("%8.2f x  until mapped, ", median(mapped[0]) / median(mapped[1]));
    }
    std::printf("%8.2f x  in all, %6.2f x  peak\n", median(done[0]) / median(done[1]),
                median(peak[0]) / median(peak[1]));
}

int startup(int runs, const std::string &program, const std::string &minimal)
{
    std::printf("process-bench startup: %d alternating runs, %u cores, DISPLAY=%s\n", runs,
                std::thread::hardware_concurrency(), std::getenv("DISPLAY"));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("process-bench: no X display\n", stderr);
        return 1;
    }
    compare(
        "baumprotokoll", "minimal Qt window", runs, true,
        [&] { return runWindow(connection, program); },
        [&] { return runWindow(connection, minimal); });
    xcb_disconnect(connection);
    return 0;
}

int cli(int runs, const std::string &tool)
{
    char path[] = "/tmp/baumprotokoll-bench-XXXXXX";
    const int file = mkstemp(path);
    waitForExit(spawn({tool, "--decimal-separator", ".", "22", "30", "0.5"}, file));
    close(file);

    std::printf("process-bench cli: %s 22 30 0.5 > /dev/null against cat of its output, "
                "%d alternating runs, %u cores\n",
                tool.c_str(), runs, std::thread::hardware_concurrency());
    compare(
        "baumprotokoll-cli", "cat", runs, false,
        [&] {
            return runToExit({tool, "--decimal-separator", ".", "22", "30", "0.5"});
        },
        [&] {
            return runToExit({"/bin/cat", path});
        });
    unlink(path);
    for (const char *depth : {"10", "22"}) {
        std::printf("  peak memory at depth %s: %.1f MiB\n", depth,
                    static_cast<double>(
                        runToExit({tool, "--decimal-separator", ".", depth, "30", "0.5"}).peakKiB) /
                        1024.0);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc == 5) {
        return startup(std::atoi(argv[2]), argv[3], argv[4]);
    }
    if (mode == "cli" && argc == 4) {
        return cli(std::atoi(argv[2]), argv[3]);
    }
    std::fputs("usage: process-bench startup RUNS PROGRAM MINIMAL | cli RUNS CLI\n", stderr);
    return 2;
}
