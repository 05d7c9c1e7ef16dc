// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window's view against a floor that keeps its drawing as an image: a plain
// widget of the same size that copies an image of the same segments, drawn with the same
// pen, and inks only the new segments into it as the caret goes on. The protocol is the
// largest the text area holds (9,362 lines of depth 12). A full repaint without change, a
// step of the view's caret forward by one line, each alternating with the floor; and playing at
// 1,000 lines a second, of the form's default factor and of 0.7: the CPU time a second of wall time
// takes, in rounds alternating with the floor playing the same lines. Medians, and the range of the
// ratios round by round.

#include "Figures.h"
#include "TreeProtocol.h"

#include "app/AppMessages.h"
#include "app/DrawingFit.h"
#include "app/DrawingPainter.h"
#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/OpenCallsPanel.h"
#include "app/ProtocolFiles.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using app::DrawingView;
using app::DrawingWindow;
using drawing::ProtocolModel;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = bench::kTreeLines;
constexpr int kRuns = 41;
constexpr int kPlayingRounds = 5;
constexpr int kPlayingMilliseconds = 1500;
constexpr int kSpeed = 1000;
constexpr int kTickMilliseconds = 16;

// The floor: the view's segments in an image at the screen's pixel ratio, drawn with the
// pen the view draws its lines with; a repaint copies it.
class FloorView : public QWidget
{
public:
    void start(const QList<QLineF> &lines)
    {
        lines_ = lines;
        image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatioF());
        image_.fill(palette().color(QPalette::Base));
    }
    // Inks the segments from `begin` to `end` into the image.
    void ink(int begin, int end)
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(app::DrawingFit::pen(palette().color(QPalette::Text),
                                            app::DrawingFit::kLineWidth *
                                                app::DrawingPainter::growthFor(size())));
        painter.drawLines(lines_.constData() + begin, end - begin);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.drawImage(QPointF(), image_);
    }

private:
    QList<QLineF> lines_;
    QImage image_;
};

template <class Action> double millisecondsOf(QWidget &widget, Action action)
{
    const auto start = Clock::now();
    action();
    widget.repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The share of one core that the event loop takes while it runs for a while.
double cpuShareWhileRunning()
{
    QEventLoop loop;
    QTimer::singleShot(kPlayingMilliseconds, &loop, &QEventLoop::quit);
    const double cpu = cpuMilliseconds();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    return (cpuMilliseconds() - cpu) / static_cast<double>(wall.elapsed());
}

std::vector<double> ratiosOf(const std::vector<double> &measured, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        ratios.push_back(measured[i] / floor[i]);
    }
    return ratios;
}

void print(const char *what, const char *unit, double scale, const std::vector<double> &measured,
           const std::vector<double> &floor, double goal)
{
    const Figures m = figuresOf(measured);
    const Figures f = figuresOf(floor);
    const Figures r = figuresOf(ratiosOf(measured, floor));
    std::printf("  %-26s %7.2f %s [%.2f-%.2f]   floor %7.2f %s [%.2f-%.2f]   ratio %.2f "
                "[%.2f-%.2f]",
                what, m.median * scale, unit, m.low * scale, m.high * scale, f.median * scale, unit,
                f.low * scale, f.high * scale, m.median / f.median, r.low, r.high);
    if (goal > 0) {
        std::printf(" (goal <= %.2f)", goal);
    }
    std::printf("\n");
}

class Bench
{
public:
    Bench() : window_(memo_, U'.', files_) {}

    bool start()
    {
        window_.resize(800, 800);
        window_.show();
        floor_.resize(view().size());
        floor_.show();
        return QTest::qWaitForWindowExposed(&window_) && QTest::qWaitForWindowExposed(&floor_);
    }

    // The protocol in the text area, read by the window, and in the floor's image.
    void setProtocol(const QString &text)
    {
        memo_.setPlainText(text);
        caretTo(0);
        QApplication::processEvents();
        QApplication::processEvents();
        lines_.clear();
        for (const ProtocolModel::Segment &segment : model().segments()) {
            lines_.append(QLineF(view().toView(segment.from), view().toView(segment.to)));
        }
        floor_.start(lines_);
    }

    void repaintAndStep()
    {
        std::vector<double> full;
        std::vector<double> floorFull;
        view().setCaretLine(kLines - 1);
        view().repaint();
        floor_.ink(0, static_cast<int>(lines_.size()));
        for (int run = 0; run < kRuns; ++run) {
            full.push_back(millisecondsOf(view(), [] {}));
            floorFull.push_back(millisecondsOf(floor_, [] {}));
        }
        std::vector<double> step;
        std::vector<double> floorStep;
        const int from = kLines / 2;
        view().setCaretLine(from);
        view().repaint();
        floor_.start(lines_);
        floor_.ink(0, model().segmentsThrough(from));
        for (int run = 0; run < kRuns; ++run) {
            const int line = from + run + 1;
            step.push_back(millisecondsOf(view(), [&] { view().setCaretLine(line); }));
            floorStep.push_back(millisecondsOf(floor_, [&] {
                floor_.ink(model().segmentsThrough(line - 1), model().segmentsThrough(line));
            }));
        }
        std::printf(
            "drawing-bench: %d lines, %zu segments, view %dx%d at ratio %.1f, %d alternating "
            "runs, %u cores\n",
            static_cast<int>(model().lines().size()), model().segments().size(), view().width(),
            view().height(), view().devicePixelRatioF(), kRuns,
            std::thread::hardware_concurrency());
        print("full repaint", "ms", 1, full, floorFull, 1.3);
        print("caret step forward", "ms", 1, step, floorStep, 1.3);
    }

    // Plays from the first line, as the window's play button does, against the floor inking
    // the lines due at the player's pace on a timer of the player's tick.
    void playing(const char *what)
    {
        for (QSpinBox *speed : window_.findChildren<QSpinBox *>()) {
            if (speed->maximum() == app::ProtocolPlayer::kFastest) {
                speed->setValue(kSpeed);
            }
        }
        std::vector<double> played;
        std::vector<double> floor;
        for (int round = 0; round < kPlayingRounds; ++round) {
            caretTo(0);
            view().repaint();
            playButton().click();
            played.push_back(cpuShareWhileRunning());
            playButton().click();

            floor_.start(lines_);
            floor_.repaint();
            QElapsedTimer since;
            since.start();
            int drawn = 0;
            QTimer tick;
            tick.setInterval(kTickMilliseconds);
            QObject::connect(&tick, &QTimer::timeout, [&] {
                const auto due =
                    static_cast<int>(std::min<qint64>(kLines - 1, since.elapsed() * kSpeed / 1000));
                const int through = model().segmentsThrough(due);
                floor_.ink(drawn, through);
                drawn = through;
                floor_.update();
            });
            tick.start();
            floor.push_back(cpuShareWhileRunning());
        }
        print(what, "%", 100, played, floor, 0);
    }

    // The window's questions to the recursion, each with the repaint it causes, against
    // copying the image of the drawing: a caret step with the list of open calls shown, a
    // step over the trunk's first branch (beside the repaint alone on the line it lands on,
    // the levels coloured) and a new level limit.
    void recursion()
    {
        QTest::keyClick(&window_, Qt::Key_F9);
        QApplication::processEvents();
        floor_.resize(view().size());
        lines_.clear();
        for (const ProtocolModel::Segment &segment : model().segments()) {
            lines_.append(QLineF(view().toView(segment.from), view().toView(segment.to)));
        }
        floor_.start(lines_);
        floor_.ink(0, static_cast<int>(lines_.size()));
        QListView &calls = window_.findChild<app::OpenCallsPanel *>()->list();
        std::vector<double> callsStep;
        std::vector<double> floorCalls;
        for (int run = 0; run < kRuns; ++run) {
            callsStep.push_back(millisecondsOf(view(), [&] {
                caretTo(kLines / 3 + run);
                calls.repaint();
            }));
            floorCalls.push_back(millisecondsOf(floor_, [] {}));
        }
        // With the button: a key would let the event loop paint once more before the repaint.
        QPushButton *stepOver = nullptr;
        for (QPushButton *button : window_.findChildren<QPushButton *>()) {
            stepOver = button->text().remove(u'&') == u"Über den Aufruf"_s ? button : stepOver;
        }
        std::vector<double> over;
        std::vector<double> floorOver;
        for (int run = 0; run < kRuns; ++run) {
            caretTo(2);
            view().repaint();
            over.push_back(millisecondsOf(view(), [&] { stepOver->click(); }));
            floorOver.push_back(millisecondsOf(floor_, [] {}));
        }
        window_.findChild<QCheckBox *>()->setChecked(true);
        std::vector<double> landed;
        std::vector<double> floorLanded;
        caretTo(model().callTree().stepOver(2));
        for (int run = 0; run < kRuns; ++run) {
            landed.push_back(millisecondsOf(view(), [] {}));
            floorLanded.push_back(millisecondsOf(floor_, [] {}));
        }
        auto &levels = *window_.findChild<QSpinBox *>(u"levelLimit"_s);
        std::vector<double> limit;
        std::vector<double> floorLimit;
        for (int run = 0; run < kRuns; ++run) {
            limit.push_back(millisecondsOf(view(), [&] { levels.setValue(12 - run % 4); }));
            floorLimit.push_back(millisecondsOf(floor_, [] {}));
        }
        std::printf(
            "  the recursion, each with its repaint, against copying the image (view %dx%d):\n",
            view().width(), view().height());
        print("step, calls shown", "ms", 1, callsStep, floorCalls, 0);
        print("step over", "ms", 1, over, floorOver, 0);
        print("repaint where it lands", "ms", 1, landed, floorLanded, 0);
        print("level limit", "ms", 1, limit, floorLimit, 0);
    }

private:
    DrawingView &view() { return *window_.findChild<DrawingView *>(); }
    QPushButton &playButton()
    {
        for (QPushButton *button : window_.findChildren<QPushButton *>()) {
            if (button->text() == app::messageText(app::Msg::Play) ||
                button->text() == app::messageText(app::Msg::Pause)) {
                return *button;
            }
        }
        std::abort();
    }
    const ProtocolModel &model() const { return window_.model(); }
    void caretTo(int line)
    {
        memo_.setTextCursor(QTextCursor(memo_.document()->findBlockByNumber(line)));
    }

    TMemo memo_;
    app::ProtocolFiles files_;
    DrawingWindow window_;
    FloorView floor_;
    QList<QLineF> lines_;
};

} // namespace

int main(int /*argc*/, char *argv[])
{
    TApplication application(argv[0]);
    Bench bench;
    if (!bench.start()) {
        return 1;
    }
    bench.setProtocol(QString::fromUtf8(bench::treeProtocol(u"0.7"_s)));
    bench.repaintAndStep();
    std::printf("  playing at %d lines a second, CPU time per wall time (goal <= 10 %% of a "
                "core), %d rounds of %d ms:\n",
                kSpeed, kPlayingRounds, kPlayingMilliseconds);
    bench.setProtocol(QString::fromUtf8(bench::treeProtocol(u"1"_s)));
    bench.playing("factor 1 (the form's)");
    bench.setProtocol(QString::fromUtf8(bench::treeProtocol(u"0.7"_s)));
    bench.playing("factor 0.7");
    bench.recursion();
    return 0;
}
