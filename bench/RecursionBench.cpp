// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the drawing window asks its model of the recursion, at every caret move or
// repaint, against two floors measured in the same run: one repaint as drawing-bench's floor
// draws it (QPainter::drawLines of every segment, antialiased, into an image of the view's
// size), and one pass over the segments (what any question that walked the protocol would
// cost at least). The protocol is the largest the text area holds (9,362 lines of depth 12).
// Each question is asked for every line, or a sample of them, and timed per question; runs
// alternate with the floors; medians and the range of the ratios over the runs.

#include "Figures.h"
#include "TreeProtocol.h"

#include "drawing/LevelCounts.h"
#include "drawing/ProtocolModel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using drawing::ProtocolModel;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 41;
constexpr int kLevelLimit = 6;

// Keeps what the questions answer, so that none is left out by the compiler.
volatile long long kept = 0;

double microsecondsOf(const std::function<void()> &action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::vector<double> ratios(const std::vector<double> &measured, const std::vector<double> &floor)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        result.push_back(measured[i] / floor[i]);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QByteArray text = bench::treeProtocol(u"0.7"_s);
    const ProtocolModel model(text, U'.');
    const drawing::CallTree &tree = model.callTree();
    const int lines = static_cast<int>(model.lines().size());

    // The floors: a repaint as drawing-bench's floor view paints, fitted into 778 by 701
    // pixels as the view is; and a pass over every segment.
    QImage image(778, 701, QImage::Format_ARGB32_Premultiplied);
    const drawing::DrawingBounds &bounds = model.bounds();
    const double scale =
        0.95 * std::min(image.width(), image.height()) / static_cast<double>(bounds.size());
    QList<QLineF> segments;
    for (const ProtocolModel::Segment &segment : model.segments()) {
        const auto place = [&](const drawing::Point &p) {
            return QPointF(static_cast<double>(p.x - bounds.low().x) * scale,
                           static_cast<double>(p.y - bounds.low().y) * scale);
        };
        segments.append(QLineF(place(segment.from), place(segment.to)));
    }
    const auto repaint = [&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLines(segments);
    };
    const auto pass = [&] {
        drawing::Real sum = 0;
        for (const ProtocolModel::Segment &segment : model.segments()) {
            sum += segment.to.x - segment.from.x;
        }
        kept = kept + static_cast<long long>(static_cast<double>(sum));
    };

    // Each question, for `count` lines spread over the protocol; the time of one.
    struct Question
    {
        const char *what;
        int count;
        std::function<void(int)> ask;
    };
    const std::vector<Question> questions{
        {"open calls at a line", lines,
         [&](int line) { kept = kept + static_cast<long long>(tree.openIndicesAt(line).size()); }},
        {"step over", lines, [&](int line) { kept = kept + tree.stepOver(line); }},
        {"step out", lines, [&](int line) { kept = kept + tree.stepOut(line); }},
        {"next entry, level 6", lines,
         [&](int line) { kept = kept + tree.nextEntry(kLevelLimit, line); }},
        {"way back", lines,
         [&](int line) {
             const auto way = model.wayBack(line);
             kept = kept + (way ? way->goesOnAt : 0);
         }},
        // A repaint with the levels limited to 6: for each level the segments drawn up to the
        // caret and those after it.
        {"level limit 6, a repaint's spans", lines,
         [&](int line) {
             for (int level = 0; level <= kLevelLimit; ++level) {
                 kept = kept + model.levelSegments(level, 0, line).size() +
                        model.levelSegments(level, line + 1, lines - 1).size();
             }
             kept = kept + model.segmentsUpToLevel(kLevelLimit);
         }},
        {"the model of the text, read", 1,
         [&](int) {
             const ProtocolModel read(text, U'.');
             kept = kept + static_cast<long long>(read.segments().size());
         }},
        {"the counts per level", 1,
         [&](int) { kept = kept + drawing::LevelCounts(model).deeperLines(); }},
    };

    std::vector<std::vector<double>> measured(questions.size());
    std::vector<double> repaints;
    std::vector<double> passes;
    for (int run = 0; run < kRuns; ++run) {
        repaints.push_back(microsecondsOf(repaint));
        passes.push_back(microsecondsOf(pass));
        for (std::size_t q = 0; q < questions.size(); ++q) {
            const Question &question = questions[q];
            const double total = microsecondsOf([&] {
                for (int i = 0; i < question.count; ++i) {
                    question.ask(
                        static_cast<int>(static_cast<long long>(i) * lines / question.count));
                }
            });
            measured[q].push_back(total / question.count);
        }
    }

    const Figures repaintTime = figuresOf(repaints);
    const Figures passTime = figuresOf(passes);
    std::printf("recursion-bench: %d lines, %zu segments, %d levels, %zu calls, %d alternating "
                "runs, %u cores\n",
                lines, model.segments().size(), tree.deepestLevel(), tree.calls().size(), kRuns,
                std::thread::hardware_concurrency());
    std::printf("  floors: a repaint %.0f us [%.0f-%.0f], a pass over the segments %.2f us "
                "[%.2f-%.2f]\n",
                repaintTime.median, repaintTime.low, repaintTime.high, passTime.median,
                passTime.low, passTime.high);
    std::printf("  %-34s %12s   %-27s %s\n", "question (each)", "time", "ratio to a repaint",
                "ratio to a pass");
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const Figures time = figuresOf(measured[q]);
        const Figures toRepaint = figuresOf(ratios(measured[q], repaints));
        const Figures toPass = figuresOf(ratios(measured[q], passes));
        std::printf("  %-34s %9.3f us   %.1e [%.1e-%.1e]   %.3f [%.3f-%.3f]\n", questions[q].what,
                    time.median, toRepaint.median, toRepaint.low, toRepaint.high, toPass.median,
                    toPass.low, toPass.high);
    }
    std::printf("  targets: each question of a caret move or a repaint below a pass over the "
                "segments;\n           the model and the counts, made once a text, below a "
                "repaint\n");
    return 0;
}
