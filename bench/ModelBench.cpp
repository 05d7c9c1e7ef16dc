// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window's read of a protocol into its model against a tight parse of the same
// bytes: one pass over the lines, each different line's number converted once, the turtle's
// place and heading kept for every line and its segments in vectors made once. The text is
// the largest the text area holds (9,362 lines of depth 12), of the form's default factor
// and of 0.7, and a protocol as a hand would write it, with a different number on every
// line. Rounds alternate; medians with the range of the ratios round by round.

#include "Figures.h"
#include "TreeProtocol.h"

#include "drawing/ProtocolModel.h"

#include "runtime/DecimalText.h"

#include <QByteArray>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
using Real = long double;
constexpr int kLines = bench::kTreeLines;
constexpr int kRounds = 31;

// A walk of moves and turns that never repeats a number.
QByteArray handWritten()
{
    QByteArray text;
    for (int line = 0; line < kLines; ++line) {
        text += (line % 2 == 0 ? "VW " : "DL ") +
                QByteArray::number(line % 2 == 0 ? 1 + line % 7 : 1) + '.' +
                QByteArray::number(line) + '\n';
    }
    return text;
}

// The floor: what the model needs at the least, without any of its bookkeeping.
struct TightParse
{
    struct Known
    {
        std::array<char, 16> bytes{};
        std::size_t size = 0;
        char kind = 0;
        Real amount = 0;
    };
    struct State
    {
        Real x, y, heading;
    };
    struct Direction
    {
        Real heading = -1;
        Real sine = 0;
        Real cosine = 0;
    };
    struct Segment
    {
        Real x0, y0, x1, y1;
    };

    explicit TightParse(QByteArrayView text)
    {
        states.reserve(kLines);
        segments.reserve(kLines);
        Real x = 0;
        Real y = 0;
        Real heading = 0;
        Real sine = 0;
        Real cosine = 1;
        const char *at = text.data();
        const char *const end = at + text.size();
        while (at < end) {
            const char *newline = static_cast<const char *>(std::memchr(at, '\n', end - at));
            const std::size_t size = (newline != nullptr ? newline : end) - at;
            const Known &line = known(at, size);
            if (line.kind == 'D') {
                heading += line.amount;
                heading += heading < 0 ? 360 : heading >= 360 ? -360 : 0;
                const Direction &towards = direction(heading);
                sine = towards.sine;
                cosine = towards.cosine;
            } else {
                const Real nx = x - line.amount * sine;
                const Real ny = y - line.amount * cosine;
                if (line.kind == 'V') {
                    segments.push_back({x, y, nx, ny});
                }
                x = nx;
                y = ny;
            }
            states.push_back({x, y, heading});
            at += size + 1;
        }
    }

    const Known &known(const char *line, std::size_t size)
    {
        std::uint32_t hash = 2166136261U; // FNV-1a
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ static_cast<unsigned char>(line[i])) * 16777619U;
        }
        Known &entry = table[hash % table.size()];
        if (entry.size == size && std::memcmp(entry.bytes.data(), line, size) == 0) {
            return entry;
        }
        std::memcpy(entry.bytes.data(), line, size);
        entry.size = size;
        entry.kind = line[0];
        const Real value = runtime::tryTextToFloat(
                               QString::fromUtf8(line + 3, static_cast<qsizetype>(size - 3)), U'.')
                               ->toLongDouble();
        const bool negative = (line[0] == 'R') != (line[1] == 'R');
        entry.amount = negative ? -value : value;
        return entry;
    }

    // Sine and cosine of the headings met, as the turtle keeps them.
    const Direction &direction(Real heading)
    {
        Direction &entry = directions[static_cast<std::size_t>(heading) % directions.size()];
        if (entry.heading != heading) {
            const Real radians = heading * std::numbers::pi_v<Real> / 180;
            entry = {heading, std::sin(radians), std::cos(radians)};
        }
        return entry;
    }

    std::array<Known, 64> table{};
    std::array<Direction, 16> directions{};
    std::vector<State> states;
    std::vector<Segment> segments;
};

template <class Action> double millisecondsOf(Action action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void compare(const char *what, const QByteArray &text)
{
    std::vector<double> model;
    std::vector<double> floor;
    std::vector<double> ratios;
    std::size_t keep = 0;
    for (int round = 0; round < kRounds; ++round) {
        floor.push_back(millisecondsOf([&] { keep += TightParse(text).states.size(); }));
        model.push_back(
            millisecondsOf([&] { keep += drawing::ProtocolModel(text, U'.').lines().size(); }));
        ratios.push_back(model.back() / floor.back());
    }
    const Figures m = figuresOf(model);
    const Figures f = figuresOf(floor);
    const Figures r = figuresOf(ratios);
    std::printf("  %-26s model %6.3f ms [%.3f-%.3f]   floor %6.3f ms [%.3f-%.3f]   ratio %.2f "
                "[%.2f-%.2f]%s\n",
                what, m.median, m.low, m.high, f.median, f.low, f.high, r.median, r.low, r.high,
                keep == 0 ? " (nothing read)" : "");
}

} // namespace

int main()
{
    std::printf("model-bench: %d lines, %d alternating rounds, %u cores\n", kLines, kRounds,
                std::thread::hardware_concurrency());
    compare("depth 12, 30, factor 1", bench::treeProtocol(u"1"_s));
    compare("depth 12, 30, factor 0.7", bench::treeProtocol(u"0.7"_s));
    compare("a number on every line", handWritten());
    std::printf("  goal: ratio <= 2 for each\n");
    return 0;
}
