// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DrawingInk.h"
#include "common/ProtocolText.h"
#include "common/WidgetTest.h"
#include "common/WorkedExample.h"

#include "app/DrawingView.h"

#include <QCursor>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using app::DrawingView;
using drawing::ProtocolModel;

namespace {

// Sends one notch (or `notches`) of the mouse wheel at `place`.
void turnWheel(QWidget &widget, QPointF place, Qt::KeyboardModifiers modifiers, int notches = 1)
{
    QWheelEvent wheel(place, widget.mapToGlobal(place), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

} // namespace

// The view alone, with a model of its own: what it draws for a caret line, at any size and
// zoom, and what the mouse does in it.
class DrawingViewTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { view_.reset(); }

    void marksTheLineItsCallAndTheTurtle_data();
    void marksTheLineItsCallAndTheTurtle();
    void growsItsPensWithTheView();
    void zoomsAboutThePointerOrTheMiddle_data();
    void zoomsAboutThePointerOrTheMiddle();
    void findsTheClickedLineAtAnyZoom();
    void movesTheDrawingByDraggingWithoutClicking();
    void zoomsWithCtrlAndTheWheelAndMovesWithTheWheel();
    void showsTheSamePixelsHoweverItCameThere_data();
    void showsTheSamePixelsHoweverItCameThere();

private:
    // Shows `protocol` in a view of `size` with the caret on `caretLine`.
    void show(const QByteArray &protocol, QSize size, int caretLine = 0);
    const ProtocolModel::Segment &segmentOf(int line) const;
    QPointF along(int line, double part) const;
    QImage picture() const { return view_->grab().toImage(); }

    std::unique_ptr<ProtocolModel> model_;
    std::unique_ptr<DrawingView> view_;
};

void DrawingViewTest::show(const QByteArray &protocol, QSize size, int caretLine)
{
    model_ = std::make_unique<ProtocolModel>(protocol, U'.');
    view_ = std::make_unique<DrawingView>();
    view_->setModel(model_.get());
    view_->setCaretLine(caretLine);
    view_->resize(size);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

const ProtocolModel::Segment &DrawingViewTest::segmentOf(int line) const
{
    const ProtocolModel::Line &state = model_->lines()[static_cast<std::size_t>(line)];
    const int segment = state.segment >= 0 ? state.segment : state.walkedBack;
    return model_->segments()[static_cast<std::size_t>(segment)];
}

// The point `part` of the way along the segment of `line` (or the one it walks back over).
QPointF DrawingViewTest::along(int line, double part) const
{
    const ProtocolModel::Segment &segment = segmentOf(line);
    return view_->toView(segment.from) * (1 - part) + view_->toView(segment.to) * part;
}

void DrawingViewTest::marksTheLineItsCallAndTheTurtle_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<int>("line");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");

    const QByteArray example = workedExampleText();
    const QSize usual(500, 450);
    QTest::newRow("a leaf's VW line") << example << 4 << usual << false;
    QTest::newRow("a leaf's VW line, dark") << example << 4 << usual << true;
    QTest::newRow("a leaf's VW line, smallest view") << example << 4 << QSize(160, 140) << false;
    QTest::newRow("a leaf's VW line, a projector's screen")
        << example << 4 << QSize(1900, 900) << false;
    QTest::newRow("a leaf's RW line") << example << 5 << usual << false;
    QTest::newRow("a leaf's RW line, dark") << example << 8 << usual << true;
    QTest::newRow("a branch's RW line") << example << 10 << usual << false;
    QTest::newRow("a turn") << example << 3 << usual << false;
    // Depth 8: the leaves are a few pixels long.
    const QByteArray deep = protocolText(8, u"30"_s, u"0.7"_s);
    QTest::newRow("depth 8, a leaf's VW line") << deep << 14 << usual << false;
    QTest::newRow("depth 8, a leaf's RW line") << deep << 15 << usual << false;
    QTest::newRow("depth 8, a leaf's RW line, dark") << deep << 15 << usual << true;
    QTest::newRow("depth 8, a turn") << deep << 9 << usual << false;
}

// The caret line's segment is red, its call's band shows on both sides of it, also for a
// call of one segment, and the turtle, green and on top, stands beside the segment, not on
// it. A turn has no segment of its own.
void DrawingViewTest::marksTheLineItsCallAndTheTurtle()
{
    QFETCH(QByteArray, protocol);
    QFETCH(int, line);
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    show(protocol, size, line);
    if (dark) {
        view_->setPalette(darkPalette());
    }
    const QPalette palette = view_->palette();
    const QImage image = picture();
    const ProtocolModel::Line &state = model_->lines()[static_cast<std::size_t>(line)];
    const bool turns = state.segment < 0 && state.walkedBack < 0;
    const int call = state.callFirst;

    // Across the middle of the call's first segment, out on both sides: the band before the
    // background.
    const QPointF middle = along(turns ? call : line, 0.5);
    const QLineF segment(along(turns ? call : line, 0), along(turns ? call : line, 1));
    const QPointF normal = QPointF(-segment.dy(), segment.dx()) / segment.length();
    QCOMPARE(inkAt(image, middle, palette), turns ? Ink::Full : Ink::Line);
    for (const double side : {1.0, -1.0}) {
        Ink beside = Ink::Line;
        for (double out = 1; out < 40 && beside != Ink::Band && beside != Ink::Nothing; ++out) {
            beside = inkOf(image.pixelColor((middle + side * out * normal).toPoint()), palette);
        }
        QCOMPARE(beside, Ink::Band);
    }
    // The segment shows all along, and the turtle near its end.
    if (!turns) {
        for (double part = 0.15; part < 0.9; part += 0.1) {
            QCOMPARE(inkAt(image, along(line, part), palette), Ink::Line);
        }
    }
    int turtle = 0;
    int highlighted = 0;
    const QPointF at = view_->toView(state.position);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Ink ink = inkOf(image.pixelColor(x, y), palette);
            turtle += ink == Ink::Turtle && QLineF(at, QPointF(x, y)).length() < 100 ? 1 : 0;
            highlighted += ink == Ink::Line ? 1 : 0;
        }
    }
    QVERIFY2(turtle >= 40, qPrintable(QString::number(turtle)));
    QCOMPARE(highlighted > 0, !turns);
}

// On a large screen the lines and the turtle grow with the view; in the usual window they
// are as in the picture the tool draws.
void DrawingViewTest::growsItsPensWithTheView()
{
    // On the trunk's VW line, where no way back runs beside it.
    const auto measure = [this](QSize size) {
        show(workedExampleText(), size, 0);
        const QImage image = picture();
        const QPalette palette = view_->palette();
        // Across the trunk, and the turtle's pixels.
        const QPointF middle = along(0, 0.3);
        int trunk = 0;
        for (int x = 0; x < image.width(); ++x) {
            trunk += inkOf(image.pixelColor(x, middle.toPoint().y()), palette) >= Ink::Full;
        }
        int turtle = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                turtle += inkOf(image.pixelColor(x, y), palette) == Ink::Turtle;
            }
        }
        return std::pair(trunk, turtle);
    };
    const auto [usualTrunk, usualTurtle] = measure(QSize(400, 320));
    const auto [largeTrunk, largeTurtle] = measure(QSize(1600, 1280));
    QVERIFY2(usualTrunk <= 4, qPrintable(QString::number(usualTrunk)));
    QVERIFY2(largeTrunk >= usualTrunk + 3,
             qPrintable(u"%1 and %2"_s.arg(usualTrunk).arg(largeTrunk)));
    QVERIFY2(largeTurtle >= 8 * usualTurtle,
             qPrintable(u"%1 and %2"_s.arg(usualTurtle).arg(largeTurtle)));
}

void DrawingViewTest::zoomsAboutThePointerOrTheMiddle_data()
{
    QTest::addColumn<bool>("pointer");
    QTest::addColumn<int>("steps");
    QTest::newRow("about the pointer, one step") << true << 1;
    QTest::newRow("about the pointer, many steps") << true << 12;
    QTest::newRow("about the middle") << false << 3;
}

// The place under the pointer (or in the middle) stays where it is; out again, the whole
// drawing is seen as before.
void DrawingViewTest::zoomsAboutThePointerOrTheMiddle()
{
    QFETCH(bool, pointer);
    QFETCH(int, steps);
    show(workedExampleText(), QSize(500, 450));
    const drawing::Point twigEnd = segmentOf(4).to;
    const QPointF before = view_->toView(twigEnd);
    const QPoint about = pointer ? before.toPoint() : QPoint(250, 225);
    const QPointF offset = before - about;
    QTest::mouseMove(view_.get(), about);
    if (!pointer) {
        QCursor::setPos(view_->mapToGlobal(QPoint(-50, -50)));
    }
    QSignalSpy zoomed(view_.get(), &DrawingView::zoomChanged);
    for (int step = 0; step < steps; ++step) {
        view_->zoomIn();
    }
    QCOMPARE(zoomed.size(), steps);
    const double factor = std::pow(1.25, steps);
    QVERIFY(std::abs(view_->zoom().factor() - factor) < 1e-9);
    const QPointF after = view_->toView(twigEnd);
    QVERIFY2(QLineF(after, about + factor * offset).length() < 0.5,
             qPrintable(QDebug::toString(after)));
    for (int step = 0; step < steps + 3; ++step) {
        view_->zoomOut();
    }
    QVERIFY(view_->zoom().fits());
    QVERIFY(QLineF(view_->toView(twigEnd), before).length() < 1e-6);
}

void DrawingViewTest::findsTheClickedLineAtAnyZoom()
{
    show(workedExampleText(), QSize(500, 450));
    QSignalSpy clicked(view_.get(), &DrawingView::lineClicked);
    QTest::mouseMove(view_.get(), view_->toView(segmentOf(2).to).toPoint());
    for (int step = 0; step < 6; ++step) {
        view_->zoomIn();
    }
    // Zoomed in on the fork of the left branch's twigs, which now are far apart, and the
    // branch below it.
    int hits = 0;
    for (const int line : {4, 7, 2}) {
        for (const double part : {0.3, 0.7}) {
            const QPoint place = along(line, part).toPoint();
            if (!view_->rect().adjusted(5, 5, -5, -5).contains(place)) {
                continue;
            }
            QTest::mouseClick(view_.get(), Qt::LeftButton, {}, place);
            QCOMPARE(clicked.takeLast().at(0).toInt(), line);
            ++hits;
        }
    }
    QVERIFY2(hits >= 4, qPrintable(QString::number(hits)));
    // Beside every line nothing is clicked; the whole drawing again, the trunk is.
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(clicked.isEmpty());
    view_->fitWhole();
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, along(0, 0.5).toPoint());
    QCOMPARE(clicked.takeLast().at(0).toInt(), 0);
}

// Dragging moves a zoomed drawing with the pointer and clicks nothing; the whole drawing
// does not move, as there is nothing beyond it to see.
void DrawingViewTest::movesTheDrawingByDraggingWithoutClicking()
{
    show(workedExampleText(), QSize(500, 450));
    QSignalSpy clicked(view_.get(), &DrawingView::lineClicked);
    const drawing::Point trunkTop = segmentOf(0).to;
    const auto drag = [this](QPoint from, QPoint by) {
        QTest::mousePress(view_.get(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(view_.get(), from + by * step / 4);
        }
        QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, from + by);
    };
    const QPointF fitted = view_->toView(trunkTop);
    drag(along(0, 0.5).toPoint(), QPoint(40, -30));
    QCOMPARE(view_->toView(trunkTop), fitted);

    view_->zoomIn();
    view_->zoomIn();
    const QPointF zoomed = view_->toView(trunkTop);
    drag(along(0, 0.5).toPoint(), QPoint(40, -30));
    QVERIFY2(QLineF(view_->toView(trunkTop), zoomed + QPointF(40, -30)).length() < 0.5,
             qPrintable(QDebug::toString(view_->toView(trunkTop))));
    QVERIFY(clicked.isEmpty());
}

void DrawingViewTest::zoomsWithCtrlAndTheWheelAndMovesWithTheWheel()
{
    show(workedExampleText(), QSize(500, 450));
    const drawing::Point twigEnd = segmentOf(4).to;
    const QPointF before = view_->toView(twigEnd);
    // Without Ctrl, the whole drawing does not move.
    turnWheel(*view_, before, Qt::NoModifier);
    QCOMPARE(view_->toView(twigEnd), before);
    turnWheel(*view_, before, Qt::ControlModifier, 2);
    QVERIFY(std::abs(view_->zoom().factor() - 1.25 * 1.25) < 1e-9);
    QVERIFY(QLineF(view_->toView(twigEnd), before).length() < 0.5);
    turnWheel(*view_, before, Qt::NoModifier);
    QVERIFY2(view_->toView(twigEnd).y() > before.y() + 10,
             qPrintable(QDebug::toString(view_->toView(twigEnd))));
    turnWheel(*view_, before, Qt::ControlModifier, -5);
    QVERIFY(view_->zoom().fits());
}

// What a view goes through before its picture is compared with a fresh one's: "L" a caret
// line, "Z+" and "Z-" a zoom step in and out, "R" a size (width x height), "D" the dark
// palette, "H" another highlight (as a window that is not active may have), "C" the levels
// coloured, "K" a level limit, "M" a chosen call (an index into the calls), each painted.
using Steps = QStringList;

void DrawingViewTest::showsTheSamePixelsHoweverItCameThere_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("dark");

    const int last = static_cast<int>(protocolText(6, u"30"_s, u"0.7"_s).count('\n'));
    const QString end = u"L"_s + QString::number(last);
    QTest::newRow("forward line by line")
        << Steps{u"L0"_s, u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s, u"L6"_s, u"L7"_s} << false;
    QTest::newRow("forward over runs of segments")
        << Steps{u"L3"_s, u"L60"_s, u"L61"_s, u"L130"_s} << false;
    QTest::newRow("back within a run") << Steps{u"L100"_s, u"L99"_s} << false;
    QTest::newRow("back over runs") << Steps{u"L150"_s, u"L40"_s} << false;
    QTest::newRow("from after the end back") << Steps{end, u"L30"_s} << false;
    QTest::newRow("to after the end") << Steps{u"L30"_s, end} << false;
    QTest::newRow("another call, dark") << Steps{u"L10"_s, u"L11"_s, u"L12"_s, u"L50"_s} << true;
    QTest::newRow("zoomed, then steps") << Steps{u"L20"_s, u"Z+"_s, u"L21"_s, u"L80"_s} << false;
    QTest::newRow("zoomed in and out") << Steps{u"L20"_s, u"Z+"_s, u"Z+"_s, u"Z-"_s} << false;
    QTest::newRow("dark after steps") << Steps{u"L20"_s, u"L70"_s, u"D"_s, u"L71"_s} << false;
    QTest::newRow("another highlight") << Steps{u"L20"_s, u"H"_s, u"L21"_s, u"H"_s} << false;
    QTest::newRow("levels coloured, steps") << Steps{u"C"_s, u"L20"_s, u"L70"_s, u"L35"_s} << false;
    QTest::newRow("a level limit, steps") << Steps{u"L40"_s, u"K3"_s, u"L41"_s, u"L90"_s} << false;
    QTest::newRow("a chosen call, steps")
        << Steps{u"M2"_s, u"L10"_s, u"L11"_s, u"L60"_s, u"L12"_s} << true;
    QTest::newRow("one chosen call after another")
        << Steps{u"L10"_s, u"M2"_s, u"M5"_s, u"L11"_s, u"M-1"_s, u"L12"_s, u"M1"_s} << false;
    QTest::newRow("levels coloured, chosen calls")
        << Steps{u"C"_s, u"M3"_s, u"L40"_s, u"M1"_s, u"L41"_s} << true;
    QTest::newRow("resized, then steps")
        << Steps{u"L20"_s, u"R700x400"_s, u"L90"_s, u"L45"_s} << false;
}

// The kept layers, painted again only where the drawing changed, show what a view shown at
// once at the same line, zoom and size shows.
void DrawingViewTest::showsTheSamePixelsHoweverItCameThere()
{
    QFETCH(Steps, steps);
    QFETCH(bool, dark);
    const QByteArray protocol = protocolText(6, u"30"_s, u"0.7"_s);
    show(protocol, QSize(500, 450));
    QPalette palette = dark ? darkPalette() : view_->palette();
    view_->setPalette(palette);
    // Away from the view, both zoom about the middle.
    QCursor::setPos(view_->mapToGlobal(QPoint(-50, -50)));
    int line = 0;
    int zoom = 0;
    QSize size = view_->size();
    for (const QString &step : steps) {
        if (step.startsWith(u'L')) {
            line = step.mid(1).toInt();
            view_->setCaretLine(line);
        } else if (step == u"D"_s) {
            palette = darkPalette();
            view_->setPalette(palette);
        } else if (step == u"H"_s) {
            const bool other = palette.color(QPalette::Highlight) != QColor(200, 40, 160);
            palette.setColor(QPalette::Highlight,
                             other ? QColor(200, 40, 160) : QColor(40, 90, 160));
            view_->setPalette(palette);
        } else if (step == u"C"_s || step.startsWith(u'K') || step.startsWith(u'M')) {
            app::DrawingLook look = view_->look();
            look.colouredLevels = look.colouredLevels || step == u"C"_s;
            look.deepestLevel = step.startsWith(u'K') ? step.mid(1).toInt() : look.deepestLevel;
            look.markedCall = step.startsWith(u'M') ? step.mid(1).toInt() : look.markedCall;
            view_->setLook(look);
        } else if (step.startsWith(u'Z')) {
            const bool in = step == u"Z+"_s;
            zoom += in ? 1 : -1;
            in ? view_->zoomIn() : view_->zoomOut();
        } else {
            const QStringList sides = step.mid(1).split(u'x');
            size = QSize(sides[0].toInt(), sides[1].toInt());
            view_->resize(size);
        }
        QApplication::processEvents();
    }
    // What the screen shows: the view paints only where its drawing changed.
    const QImage walked = view_->screen()->grabWindow(view_->winId()).toImage();

    DrawingView fresh;
    fresh.setModel(model_.get());
    fresh.setCaretLine(line);
    fresh.resize(size);
    fresh.setPalette(palette);
    fresh.setLook(view_->look());
    for (int step = 0; step < std::abs(zoom); ++step) {
        zoom > 0 ? fresh.zoomIn() : fresh.zoomOut();
    }
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.zoom().transform(size), view_->zoom().transform(size));
    QCOMPARE(
        walked.convertToFormat(QImage::Format_RGB32),
        fresh.screen()->grabWindow(fresh.winId()).toImage().convertToFormat(QImage::Format_RGB32));
}

BAUM_WIDGET_TEST_MAIN(DrawingViewTest)
#include "DrawingViewTest.moc"
