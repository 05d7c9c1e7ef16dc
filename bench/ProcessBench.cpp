// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole programs side by side, alternating runs; medians with min–max, and each ratio taken
// run by run:
//   process-bench startup RUNS PROGRAM FLOOR   exec until the window is mapped, until it has
//                                              painted (its last damage before 200 ms of
//                                              quiet, as the X server sees it), and peak
//                                              memory; and the files that only PROGRAM maps
//   process-bench cli RUNS CLI                 depth 22 to /dev/null against cat of the
//                                              same bytes; peak memory at depth 10 and 22

#include "common/CloseRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Measurement
{
    double mappedMs = 0;
    double paintedMs = 0;
    double doneMs = 0;
    long peakKiB = 0;
    std::set<std::string> files; // mapped into the process once it has painted
};

// A series of figures: its median, its least and its largest.
struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

double milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

void print(const char *unit, const Spread &figures)
{
    std::printf("%8.2f %s [%.2f–%.2f]", figures.median, unit, figures.min, figures.max);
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
    Measurement measurement;
    measurement.doneMs = elapsed;
    measurement.peakKiB = peak;
    return measurement;
}

// The files mapped into process `pid`: its libraries, fonts, caches.
std::set<std::string> mappedFiles(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos) {
            files.insert(line.substr(path));
        }
    }
    return files;
}

// The next event, or none after `quiet` without one.
xcb_generic_event_t *nextEvent(xcb_connection_t *connection, std::chrono::milliseconds quiet)
{
    if (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        return event;
    }
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (poll(&descriptor, 1, static_cast<int>(quiet.count())) <= 0) {
        return nullptr;
    }
    return xcb_poll_for_event(connection);
}

// Starts the program and watches its top-level windows: every one gets a damage record as
// it is made, so that the server reports each paint. Painted is the last paint before
// 200 ms of quiet after the window was mapped; then the program is asked to close it.
// `connection` stays open for the whole benchmark: an X server resets when its last client
// leaves.
Measurement runWindow(xcb_connection_t *connection, const std::string &program)
{
    const uint8_t damaged =
        xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    const auto start = Clock::now();
    const pid_t pid = spawn({program}, -1);
    Measurement measurement;
    xcb_window_t shown = XCB_NONE;
    bool painted = false;
    constexpr std::chrono::milliseconds kQuiet(200);
    constexpr std::chrono::milliseconds kPatience(10000);
    while (xcb_generic_event_t *event = nextEvent(connection, painted ? kQuiet : kPatience)) {
        const uint8_t type = event->response_type & 0x7F;
        const double now = milliseconds(start, Clock::now());
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_damage_damage_t damage = xcb_generate_id(connection);
            xcb_damage_create(connection, damage,
                              reinterpret_cast<xcb_create_notify_event_t *>(event)->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
            shown = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            measurement.mappedMs = now;
        } else if (type == damaged && shown != XCB_NONE) {
            measurement.paintedMs = now;
            painted = true;
        }
        std::free(event);
    }
    if (!painted) {
        std::fprintf(stderr, "process-bench: %s showed no painted window\n", program.c_str());
        std::exit(1);
    }
    measurement.files = mappedFiles(pid);
    requestClose(connection, shown);
    measurement.peakKiB = waitForExit(pid);
    measurement.doneMs = milliseconds(start, Clock::now());
    return measurement;
}

using Run = std::function<Measurement()>;

// `window`: the programs show a window, and the times until it is mapped and painted are
// printed too. The ratios are taken run by run, program against the floor run just before.
void compare(const char *name, const char *floorName, int runs, bool window, const Run &program,
             const Run &floor, const std::string &programPath = {})
{
    using Figure = double (*)(const Measurement &);
    struct Column
    {
        const char *label;
        const char *unit;
        Figure figure;
    };
    std::vector<Column> columns;
    if (window) {
        columns.push_back({"mapped", "ms", [](const Measurement &m) { return m.mappedMs; }});
        columns.push_back({"painted", "ms", [](const Measurement &m) { return m.paintedMs; }});
    } else {
        columns.push_back({"in all", "ms", [](const Measurement &m) { return m.doneMs; }});
    }
    columns.push_back({"peak", "MiB", [](const Measurement &m) {
                           return static_cast<double>(m.peakKiB) / 1024.0;
                       }});

    std::vector<Measurement> measured[2];
    for (int run = 0; run < runs; ++run) {
        measured[1].push_back(floor());
        measured[0].push_back(program());
    }
    for (int side = 0; side < 2; ++side) {
        std::printf("  %-20s", side == 0 ? name : floorName);
        for (const Column &column : columns) {
            std::vector<double> values;
            for (const Measurement &m : measured[side]) {
                values.push_back(column.figure(m));
            }
            std::printf("  %s ", column.label);
            print(column.unit, spread(values));
        }
        std::printf("\n");
    }
    std::printf("  %-20s", "ratio");
    for (const Column &column : columns) {
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run) {
            ratios.push_back(column.figure(measured[0][run]) / column.figure(measured[1][run]));
        }
        std::printf("  %s ", column.label);
        print("x ", spread(ratios));
    }
    std::printf("\n");
    if (window) {
        std::string only;
        for (const std::string &file : measured[0].front().files) {
            if (measured[1].front().files.count(file) == 0 && file != programPath) {
                only += "\n    " + file;
            }
        }
        std::printf("  mapped by %s only, beside itself (what its window needs):%s\n", name,
                    only.empty() ? " nothing" : only.c_str());
    }
}

int startup(int runs, const std::string &program, const std::string &floor)
{
    std::printf("process-bench startup: %d alternating runs, %u cores, DISPLAY=%s\n", runs,
                std::thread::hardware_concurrency(), std::getenv("DISPLAY"));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("process-bench: no X display\n", stderr);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, 0), nullptr));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    compare(
        "baumprotokoll", "plain Qt window", runs, true,
        [&] { return runWindow(connection, program); },
        [&] { return runWindow(connection, floor); }, program);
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
    std::fputs("usage: process-bench startup RUNS PROGRAM FLOOR | cli RUNS CLI\n", stderr);
    return 2;
}
