// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// svg-bench CLI FLOOR: the drawing of baumprotokoll-cli against its floor (svg-floor, the
// tight two-pass walk) and the protocol read back against wc -l of the same pipe; runs
// alternate, medians and the ratio run by run with its min–max, peak memory of the largest
// process of each run. The ratio of the read-back holds the protocol reader's and the
// turtle's speed: its bound is what they must keep. Output goes to /dev/null.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;

struct Figures
{
    double ms = 0;
    long peakKiB = 0;
};

// One run of a shell command whose $0 is the tool and $1 the floor.
Figures runOnce(const std::string &script, const std::string &cli, const std::string &floor)
{
    const std::string command = "exec >/dev/null; " + script;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), cli.c_str(), floor.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "svg-bench: '%s' did not end with exit code 0\n", script.c_str());
        std::exit(1);
    }
    return {ms, usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Comparison
{
    Figures a;
    Figures b;
    double ratio = 0; // the median of the runs' ratios
    double lowestRatio = 0;
    double highestRatio = 0;
};

// The two commands alternately, `runs` times each; medians of time, the largest memory.
Comparison compare(const std::string &a, const std::string &b, int runs, const std::string &cli,
                   const std::string &floor)
{
    std::vector<double> timesA;
    std::vector<double> timesB;
    std::vector<double> ratios;
    Comparison result;
    for (int run = 0; run < runs; ++run) {
        const Figures figuresB = runOnce(b, cli, floor);
        const Figures figuresA = runOnce(a, cli, floor);
        timesA.push_back(figuresA.ms);
        timesB.push_back(figuresB.ms);
        ratios.push_back(figuresA.ms / figuresB.ms);
        result.a.peakKiB = std::max(result.a.peakKiB, figuresA.peakKiB);
        result.b.peakKiB = std::max(result.b.peakKiB, figuresB.peakKiB);
    }
    result.a.ms = median(timesA);
    result.b.ms = median(timesB);
    result.ratio = median(ratios);
    result.lowestRatio = *std::min_element(ratios.begin(), ratios.end());
    result.highestRatio = *std::max_element(ratios.begin(), ratios.end());
    return result;
}

// Whether the median ratio is within `bound`.
bool printRatio(const char *what, const std::string &a, const std::string &b, double goal,
                double bound, const std::string &cli, const std::string &floor)
{
    const Comparison c = compare(a, b, kRuns, cli, floor);
    std::printf("%-31s %8.1f ms %6ld KiB | %8.1f ms %6ld KiB | %5.2fx [%.2f–%.2f] (goal %.1fx, "
                "bound %.1fx) %s\n",
                what, c.a.ms, c.a.peakKiB, c.b.ms, c.b.peakKiB, c.ratio, c.lowestRatio,
                c.highestRatio, goal, bound, c.ratio <= bound ? "ok" : "OVER");
    return c.ratio <= bound;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: svg-bench CLI FLOOR\n");
        return 2;
    }
    const std::string cli = argv[1];
    const std::string floor = argv[2];
    std::printf("cores: %ld; medians of %d alternating runs\n", sysconf(_SC_NPROCESSORS_ONLN),
                kRuns);
    std::printf("%-31s %23s | %23s | ratio [min–max]\n", "", "the tool", "the floor");
    printRatio("--svg 22 30 0.5 / floor", "\"$0\" --svg 22 30 0.5", "\"$1\" 22 30 0.5", 1.2, 1.5,
               cli, floor);
    printRatio("--svg 20 30 0.9 / floor", "\"$0\" --svg 20 30 0.9", "\"$1\" 20 30 0.9", 1.2, 1.5,
               cli, floor);
    printRatio("--svg 22 30 0.9 / floor", "\"$0\" --svg 22 30 0.9", "\"$1\" 22 30 0.9", 1.2, 1.5,
               cli, floor);
    // The protocol reader's and the turtle's speed tricks are there to keep this bound.
    const bool readerKeepsUp =
        printRatio("22 30 0.5 | --svg - / | wc -l", "\"$0\" 22 30 0.5 | \"$0\" --svg -",
                   "\"$0\" 22 30 0.5 | wc -l", 2, 3, cli, floor);

    std::printf("\nby depth (medians of 3)   --svg D 30 0.9        floor D 30 0.9        "
                "D 30 0.9 | --svg -\n");
    for (const int depth : {10, 14, 18, 22}) {
        const std::string d = std::to_string(depth);
        const Comparison drawn =
            compare("\"$0\" --svg " + d + " 30 0.9", "\"$1\" " + d + " 30 0.9", 3, cli, floor);
        const Figures read =
            compare("\"$0\" " + d + " 30 0.9 | \"$0\" --svg -", "true", 3, cli, floor).a;
        const Figures &direct = drawn.a;
        const Figures &plain = drawn.b;
        std::printf("depth %-19d %8.1f ms %6ld KiB  %8.1f ms %6ld KiB  %8.1f ms %6ld KiB\n", depth,
                    direct.ms, direct.peakKiB, plain.ms, plain.peakKiB, read.ms, read.peakKiB);
    }
    if (!readerKeepsUp) {
        std::fprintf(stderr, "svg-bench: reading back the protocol fell behind its bound\n");
        return 1;
    }
    return 0;
}
