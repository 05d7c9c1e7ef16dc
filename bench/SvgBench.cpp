// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// svg-bench CLI FLOOR: the drawing of baumprotokoll-cli against its floor (svg-floor, the
// plain two-pass walk) and the protocol read back against wc -l of the same pipe; runs
// alternate, medians, peak memory of the largest process of each run. Output goes to
// /dev/null.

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

// The two commands alternately, `runs` times each; medians of time, the largest memory.
std::pair<Figures, Figures> compare(const std::string &a, const std::string &b, int runs,
                                    const std::string &cli, const std::string &floor)
{
    std::vector<double> timesA;
    std::vector<double> timesB;
    Figures resultA;
    Figures resultB;
    for (int run = 0; run < runs; ++run) {
        const Figures figuresA = runOnce(a, cli, floor);
        const Figures figuresB = runOnce(b, cli, floor);
        timesA.push_back(figuresA.ms);
        timesB.push_back(figuresB.ms);
        resultA.peakKiB = std::max(resultA.peakKiB, figuresA.peakKiB);
        resultB.peakKiB = std::max(resultB.peakKiB, figuresB.peakKiB);
    }
    resultA.ms = median(timesA);
    resultB.ms = median(timesB);
    return {resultA, resultB};
}

void printRatio(const char *what, const std::string &a, const std::string &b, double bound,
                const std::string &cli, const std::string &floor)
{
    const auto [figuresA, figuresB] = compare(a, b, 7, cli, floor);
    const double ratio = figuresA.ms / figuresB.ms;
    std::printf("%-34s %9.1f ms %7ld KiB | %9.1f ms %7ld KiB | %5.2fx (bound %.1fx) %s\n", what,
                figuresA.ms, figuresA.peakKiB, figuresB.ms, figuresB.peakKiB, ratio, bound,
                ratio <= bound ? "ok" : "OVER");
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
    std::printf("cores: %ld; medians of 7 alternating runs\n", sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-34s %25s | %25s | ratio\n", "", "the tool", "the floor");
    printRatio("--svg 22 30 0.5 / floor", "\"$0\" --svg 22 30 0.5", "\"$1\" 22 30 0.5", 1.5, cli,
               floor);
    printRatio("--svg 20 30 0.9 / floor", "\"$0\" --svg 20 30 0.9", "\"$1\" 20 30 0.9", 1.5, cli,
               floor);
    printRatio("22 30 0.5 | --svg - / | wc -l", "\"$0\" 22 30 0.5 | \"$0\" --svg -",
               "\"$0\" 22 30 0.5 | wc -l", 3, cli, floor);

    std::printf("\nby depth (medians of 3)   --svg D 30 0.9        floor D 30 0.9        "
                "D 30 0.9 | --svg -\n");
    for (const int depth : {10, 14, 18, 22}) {
        const std::string d = std::to_string(depth);
        const auto [direct, plain] =
            compare("\"$0\" --svg " + d + " 30 0.9", "\"$1\" " + d + " 30 0.9", 3, cli, floor);
        const auto [read, unused] =
            compare("\"$0\" " + d + " 30 0.9 | \"$0\" --svg -", "true", 3, cli, floor);
        std::printf("depth %-19d %8.1f ms %6ld KiB  %8.1f ms %6ld KiB  %8.1f ms %6ld KiB\n", depth,
                    direct.ms, direct.peakKiB, plain.ms, plain.peakKiB, read.ms, read.peakKiB);
    }
    return 0;
}
