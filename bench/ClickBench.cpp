// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the button against its floor, each until the text area (and the drawing
// window) is drawn:
//   - at depth 11 (7,163 lines, each a separate insertion into the text area) against one
//     setPlainText of the same text into the same text area;
//   - at depth 12, where the text area is full after 9,362 lines and the error box is shown
//     and answered, against one setPlainText and a plain QMessageBox with the same caption,
//     text and parent, answered alike;
//   - at depth 12 with the drawing window open, against one insertText of the same text,
//     the same box, the same model read and one repaint of its segments in a plain widget of
//     the view's size.
// Runs alternate; medians are compared, and the ratio of each round gives the min–max.

#include "Figures.h"

#include "app/DrawingFit.h"
#include "app/DrawingPainter.h"
#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/ProtocolFiles.h"
#include "app/U_io.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"

#include "drawing/ProtocolModel.h"

#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 21;

// What a box said.
struct Box
{
    QString caption;
    QString text;
};

// Runs `action`, and answers every message box it opens by pressing Return: the program's
// error box and the floor's plain one alike.
Box answeringBoxes(const std::function<void()> &action)
{
    Box seen;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = {box->windowTitle(), box->text()};
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

void plainBox(const Box &box, QWidget *parent)
{
    answeringBoxes([&] {
        QMessageBox plain(QMessageBox::Critical, box.caption, box.text, QMessageBox::Ok, parent);
        plain.exec();
    });
}

// Until everything the action changed is drawn.
template <class Action> double millisecondsOf(TMemo &memo, Action action)
{
    const auto start = Clock::now();
    action();
    // A timer that fires, then the paint it asks for.
    QApplication::processEvents();
    QApplication::processEvents();
    memo.viewport()->repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor's repaint: the segments drawn as the view draws its lines, in one pen.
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

void print(const char *what, const char *floorName, const std::vector<double> &measured,
           const std::vector<double> &floor, double goal)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        ratios.push_back(measured[i] / floor[i]);
    }
    const Figures m = figuresOf(measured);
    const Figures f = figuresOf(floor);
    const Figures r = figuresOf(ratios);
    std::printf("  %-34s %8.2f ms [%.2f–%.2f]\n", what, m.median, m.low, m.high);
    std::printf("  %-34s %8.2f ms [%.2f–%.2f]\n", floorName, f.median, f.low, f.high);
    std::printf("  %-34s %8.2f x  [%.2f–%.2f] (goal <= %.2f)\n", "ratio", m.median / f.median,
                r.low, r.high, goal);
}

void header(int depth, const QString &protocol, const char *what)
{
    std::printf("click-bench: depth %d, 30, 1 (%lld lines%s), %d alternating runs, %u cores\n",
                depth, static_cast<long long>(protocol.count(u'\n')), what, kRuns,
                std::thread::hardware_concurrency());
}

void click(TForm1 &form)
{
    answeringBoxes([&form] { QTest::keyClick(form.Button1, Qt::Key_Return); });
}

// Clicks at `depth` against one setPlainText of what the click writes, and the same box.
void compareWithText(TForm1 &form, int depth, double goal)
{
    form.SpinEdit1->setText(QString::number(depth));
    const Box box = answeringBoxes([&form] { form.Button1->click(); });
    const QString protocol = form.Memo1->toPlainText();
    const bool boxed = !box.text.isEmpty();

    std::vector<double> clicks;
    std::vector<double> plain;
    for (int run = 0; run < kRuns; ++run) {
        plain.push_back(millisecondsOf(*form.Memo1, [&] {
            form.Memo1->setPlainText(protocol);
            if (boxed) {
                plainBox(box, &form);
            }
        }));
        clicks.push_back(millisecondsOf(*form.Memo1, [&] { click(form); }));
    }
    header(depth, protocol, boxed ? ", the text area full, the error box answered" : "");
    print("click on Button1", boxed ? "setPlainText and a QMessageBox" : "one setPlainText", clicks,
          plain, goal);
}

// The click at depth 12 with the drawing window open against one insertText of the same
// text, the same box, the same read of the model and one repaint of its segments.
void compareWithDrawing(TForm1 &form, double goal)
{
    form.SpinEdit1->setText(u"12"_s);
    app::ProtocolFiles files;
    app::DrawingWindow window(*form.Memo1, U'.', files);
    window.resize(800, 800);
    window.show();
    // The floor's text area and view, of the same sizes, which the drawing window does not
    // follow. They are no windows of the program's: disabled, they are left alone by the
    // program's box, which otherwise disables them and paints them again.
    TMemo floorText;
    floorText.setFont(form.Memo1->font());
    floorText.resize(form.Memo1->size());
    FloorView floor;
    app::DrawingView &view = *window.findChild<app::DrawingView *>();
    floor.resize(view.size());
    for (QWidget *floorWindow :
         {static_cast<QWidget *>(&floorText), static_cast<QWidget *>(&floor)}) {
        floorWindow->setEnabled(false);
        floorWindow->show();
    }
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor) ||
        !QTest::qWaitForWindowExposed(&floorText)) {
        return;
    }
    const Box box = answeringBoxes([&form] { form.Button1->click(); });
    QApplication::processEvents();
    const QString protocol = form.Memo1->toPlainText();
    drawing::ProtocolModel model;

    std::vector<double> clicks;
    std::vector<double> floors;
    for (int run = 0; run < kRuns; ++run) {
        floors.push_back(millisecondsOf(floorText, [&] {
            floorText.clear();
            floorText.insertPlainText(protocol);
            plainBox(box, &form);
            model = drawing::ProtocolModel(floorText.toPlainText().toUtf8(), U'.');
            floor.lines.clear();
            for (const drawing::ProtocolModel::Segment &segment : model.segments()) {
                floor.lines.append(QLineF(view.toView(segment.from), view.toView(segment.to)));
            }
            floor.repaint();
        }));
        clicks.push_back(millisecondsOf(*form.Memo1, [&] { click(form); }));
    }
    header(12, protocol, ", the drawing window open, the error box answered");
    print("click on Button1", "insertText, box, model, repaint", clicks, floors, goal);
}

} // namespace

int main(int /*argc*/, char *argv[])
{
    TApplication application(argv[0]);
    TForm1 form;
    Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    compareWithText(form, 11, 1.05);
    compareWithText(form, 12, 1.10);
    compareWithDrawing(form, 1.20);
    return 0;
}
