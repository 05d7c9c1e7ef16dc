// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window's repaint against its floor: QPainter::drawLines of the same segments,
// with the same pen, in a plain widget of the same size. The protocol is the largest the
// text area holds (9,362 lines of depth 12). A full repaint with the caret at the end, and a
// repaint after the caret moved one line, each alternating with the floor; then the window's
// questions to the recursion, each with the repaint it causes: a caret step with the list of
// open calls shown, a step over a call (beside the repaint alone on the line it lands on) and
// a new level limit, the levels coloured.
// Medians and the range over the runs.

#include "Figures.h"

#include "app/DrawingPainter.h"
#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/OpenCallsPanel.h"
#include "app/ProtocolFiles.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"

#include "runtime/DecimalText.h"
#include "runtime/LineSink.h"
#include "runtime/ProtocolWriter.h"

#include <QCheckBox>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using app::DrawingView;
using app::DrawingWindow;
using app::ProtocolFiles;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 9362;
constexpr int kRuns = 41;

class TextSink : public runtime::LineSink
{
public:
    void add(const runtime::ProtocolLine &line) override
    {
        if (lines_ < kLines) {
            text += line.text + u'\n';
            ++lines_;
        }
    }
    QString text;

private:
    int lines_ = 0;
};

// The floor: the same lines, drawn as the view draws its lines in full colour, with the pen
// that grows with the view as the view's does.
class FloorView : public QWidget
{
public:
    QList<QLineF> lines;

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(app::DrawingFit::pen(palette().color(QPalette::Text),
                                            app::DrawingFit::kLineWidth *
                                                app::DrawingPainter::growthFor(size())));
        painter.drawLines(lines);
    }
};

template <class Action> double millisecondsOf(QWidget &widget, Action action)
{
    const auto start = Clock::now();
    action();
    widget.repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const char *what, const std::vector<double> &measured, const std::vector<double> &floor)
{
    const Figures m = figuresOf(measured);
    const Figures f = figuresOf(floor);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        ratios.push_back(measured[i] / floor[i]);
    }
    const Figures r = figuresOf(ratios);
    std::printf(
        "  %-22s %7.2f ms [%.2f-%.2f]   floor %7.2f ms [%.2f-%.2f]   ratio %.2f [%.2f-%.2f]\n",
        what, m.median, m.low, m.high, f.median, f.low, f.high, r.median, r.low, r.high);
}

} // namespace

int main(int /*argc*/, char *argv[])
{
    TApplication application(argv[0]);
    TextSink sink;
    runtime::ProtocolWriter(sink, U'.')
        .write(12, runtime::textToFloat(u"30"_s, U'.'), runtime::textToFloat(u"0.7"_s, U'.'));
    TMemo memo;
    memo.setPlainText(sink.text);

    ProtocolFiles files;
    DrawingWindow window(memo, U'.', files);
    window.resize(800, 800);
    window.show();
    FloorView floor;
    floor.resize(window.findChild<DrawingView *>()->size());
    floor.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor)) {
        return 1;
    }
    DrawingView &view = *window.findChild<DrawingView *>();
    for (const drawing::ProtocolModel::Segment &segment : window.model().segments()) {
        floor.lines.append(QLineF(view.toView(segment.from), view.toView(segment.to)));
    }
    const auto caretTo = [&memo](int line) {
        memo.setTextCursor(QTextCursor(memo.document()->findBlockByNumber(line)));
    };

    std::vector<double> full;
    std::vector<double> step;
    std::vector<double> floorFull;
    std::vector<double> floorStep;
    caretTo(kLines - 1);
    for (int run = 0; run < kRuns; ++run) {
        full.push_back(millisecondsOf(view, [] {}));
        floorFull.push_back(millisecondsOf(floor, [] {}));
    }
    for (int run = 0; run < kRuns; ++run) {
        step.push_back(millisecondsOf(view, [&] { caretTo(kLines / 2 + run); }));
        floorStep.push_back(millisecondsOf(floor, [] {}));
    }
    // The calls shown beside the drawing: the view is narrower, the floor as narrow.
    QTest::keyClick(&window, Qt::Key_F9);
    floor.resize(view.size());
    floor.lines.clear();
    for (const drawing::ProtocolModel::Segment &segment : window.model().segments()) {
        floor.lines.append(QLineF(view.toView(segment.from), view.toView(segment.to)));
    }
    QListView &calls = window.findChild<app::OpenCallsPanel *>()->list();
    std::vector<double> callsStep;
    std::vector<double> over;
    std::vector<double> limit;
    std::vector<double> floorCalls;
    std::vector<double> floorOver;
    std::vector<double> floorLimit;
    for (int run = 0; run < kRuns; ++run) {
        callsStep.push_back(millisecondsOf(view, [&] {
            caretTo(kLines / 3 + run);
            calls.repaint();
        }));
        floorCalls.push_back(millisecondsOf(floor, [] {}));
    }
    // From the VW line of the trunk's first branch, shown already, over its whole subtree,
    // with the button (a key would let the event loop paint once more before the repaint).
    QPushButton *stepOver = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        stepOver = button->text().remove(u'&') == u"Über den Aufruf"_s ? button : stepOver;
    }
    for (int run = 0; run < kRuns; ++run) {
        caretTo(2);
        view.repaint();
        over.push_back(millisecondsOf(view, [&] { stepOver->click(); }));
        floorOver.push_back(millisecondsOf(floor, [] {}));
    }
    window.findChild<QCheckBox *>()->setChecked(true);
    // The repaint alone on the line the step lands on, where the trunk's band lies beneath
    // every segment: what the step's own repaint costs at least.
    std::vector<double> landed;
    std::vector<double> floorLanded;
    caretTo(window.model().callTree().stepOver(2));
    for (int run = 0; run < kRuns; ++run) {
        landed.push_back(millisecondsOf(view, [] {}));
        floorLanded.push_back(millisecondsOf(floor, [] {}));
    }
    auto &levels = *window.findChild<QSpinBox *>(u"levelLimit"_s);
    for (int run = 0; run < kRuns; ++run) {
        limit.push_back(millisecondsOf(view, [&] { levels.setValue(12 - run % 4); }));
        floorLimit.push_back(millisecondsOf(floor, [] {}));
    }
    std::printf(
        "drawing-bench: %d lines, %zu segments, view %dx%d, %d alternating runs, %u cores\n",
        static_cast<int>(window.model().lines().size()), window.model().segments().size(),
        view.width(), view.height(), kRuns, std::thread::hardware_concurrency());
    print("full repaint", full, floorFull);
    print("caret step", step, floorStep);
    print("step, calls shown", callsStep, floorCalls);
    print("step over", over, floorOver);
    print("repaint where it lands", landed, floorLanded);
    print("level limit", limit, floorLimit);
    std::printf("  targets: ratio <= 1.5 for all, full repaint < 16 ms\n");
    return 0;
}
