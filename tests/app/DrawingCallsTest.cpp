// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CallMatching.h"
#include "common/DrawingInk.h"
#include "common/FileDialogAnswer.h"
#include "common/ProtocolText.h"
#include "common/SvgSegments.h"
#include "common/WidgetTest.h"
#include "common/WorkedExample.h"

#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/LevelCountsTable.h"
#include "app/LevelLegend.h"
#include "app/OpenCallsPanel.h"
#include "app/ProtocolFiles.h"

#include "widgets/TMemo.h"
#include "widgets/TMemoStrings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using app::DrawingWindow;

namespace {

// Whether a pixel is of about `colour`, as an edge of a line smoothed on white is.
bool near(const QColor &pixel, const QColor &colour)
{
    return std::abs(pixel.red() - colour.red()) < 40 &&
           std::abs(pixel.green() - colour.green()) < 40 &&
           std::abs(pixel.blue() - colour.blue()) < 40;
}

// The picture the command-line tool draws of `protocol` with `options`.
QByteArray toolPicture(const QByteArray &protocol, QStringList options)
{
    QProcess tool;
    tool.start(QString::fromUtf8(BAUM_CLI), options << u"-"_s);
    tool.write(protocol);
    tool.closeWriteChannel();
    return tool.waitForFinished(60000) ? tool.readAllStandardOutput() : QByteArray();
}

} // namespace

// The drawing window's view of the recursion: the open calls, the steps through them, the
// levels, their colours, the way back and the numbers of the growth, through its keys,
// buttons and mouse, on a text area of its own.
class DrawingCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void stepsIntoOverAndOutOfCalls_data();
    void stepsIntoOverAndOutOfCalls();
    void listsTheCallsOpenOnTheCaretsLine();
    void marksTheCallUnderTheMouseAndGoesToItsLine();
    void hidesAndShowsTheCalls();
    void tellsThatTheTurtleDoesNotComeHome();
    void drawsTheWayBackBesideItsSegment();
    void drawsTheLevelsUpToTheLimit();
    void playsTheLevelsOneAfterAnother();
    void pausesWhereACallOfTheLevelBegins();
    void coloursTheLevels();
    void namesTheLevelsOfADeepProtocolBriefly();
    void countsTheCallsAndLinesOfEveryLevel_data();
    void countsTheCallsAndLinesOfEveryLevel();

private:
    DrawingWindow &open(const QByteArray &protocol);
    void caretTo(int line);
    int caretLine() const { return memo_->textCursor().blockNumber(); }
    QString status() const { return window_->findChild<QLabel *>(u"status"_s)->text(); }
    QPushButton *button(const QString &caption) const { return ::button(*window_, caption); }
    QSpinBox *spinBox(const QString &name) const { return window_->findChild<QSpinBox *>(name); }
    app::OpenCallsPanel &calls() const { return *window_->findChild<app::OpenCallsPanel *>(); }
    app::DrawingView &view() const { return *window_->findChild<app::DrawingView *>(); }
    QPointF middleOf(int line) const;
    // Types `value` into the spin box `name`.
    void setSpinBox(const QString &name, int value);
    void save(const QString &path);

    QTemporaryDir home_;
    app::ProtocolFiles files_;
    std::unique_ptr<TMemo> memo_;
    std::unique_ptr<DrawingWindow> window_;
    qint64 now_ = 0;
};

void DrawingCallsTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(u".config"_s)));
    qunsetenv("XDG_DOCUMENTS_DIR");
}

void DrawingCallsTest::cleanup()
{
    window_.reset();
    memo_.reset();
}

// The window over a text area holding `protocol`, active, with a clock that stands still
// until the test moves it.
DrawingWindow &DrawingCallsTest::open(const QByteArray &protocol)
{
    now_ = 0;
    memo_ = std::make_unique<TMemo>();
    memo_->setPlainText(QString::fromUtf8(protocol));
    memo_->show();
    window_ = std::make_unique<DrawingWindow>(*memo_, U'.', files_, [this] { return now_; });
    window_->show();
    window_->activateWindow();
    [this] { QVERIFY(QTest::qWaitForWindowActive(window_.get())); }();
    caretTo(0);
    return *window_;
}

void DrawingCallsTest::caretTo(int line)
{
    memo_->setTextCursor(QTextCursor(memo_->document()->findBlockByNumber(line)));
}

// The middle of the segment that `line` draws, in the view.
QPointF DrawingCallsTest::middleOf(int line) const
{
    for (const drawing::ProtocolModel::Segment &segment : window_->model().segments()) {
        if (segment.line == line) {
            return (view().toView(segment.from) + view().toView(segment.to)) / 2;
        }
    }
    return {};
}

void DrawingCallsTest::setSpinBox(const QString &name, int value)
{
    QSpinBox *spin = spinBox(name);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QCOMPARE(spin->value(), value);
}

void DrawingCallsTest::save(const QString &path)
{
    AnsweredBox box;
    answeringFileDialog({path}, [&] {
        box = answeringErrorBoxes(
            [&] { QTest::mouseClick(button(u"Bild speichern…"_s), Qt::LeftButton); });
    });
    QVERIFY2(!box.shown, qPrintable(box.text));
}

void DrawingCallsTest::stepsIntoOverAndOutOfCalls_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::newRow("the worked example") << workedExampleText();
    QTest::newRow("depth 1") << protocolText(1, u"30"_s, u"0.7"_s);
    QTest::newRow("factor 0") << protocolText(3, u"30"_s, u"0"_s);
    QTest::newRow("factor above 1") << protocolText(3, u"10"_s, u"1.5"_s);
    QTest::newRow("never comes home") << QByteArray("VW 10\nDL 45\nVW 5\nRW 5\nDR 90\nVW 5\n");
    QTest::newRow("an RW without a VW") << QByteArray("RW 10\nVW 10\nRW 10\nRW 3\n");
}

// From every line each key lands where matching the VW and RW lines as brackets says.
void DrawingCallsTest::stepsIntoOverAndOutOfCalls()
{
    QFETCH(QByteArray, protocol);
    DrawingWindow &window = open(protocol);
    const CallMatching matching(CallMatching::linesRead(protocol, window.model()));
    const int last = matching.last();
    // Where the RW line of a call leads; the last line for one that is not closed.
    const auto closing = [last](const drawing::CallTree::Call &call) {
        return call.isClosed() ? call.last : last;
    };
    for (int line = 0; line <= last; ++line) {
        const std::vector<drawing::CallTree::Call> open = matching.openOn(line);
        const drawing::CallTree::Call *opened = matching.opening(line);
        const int into = std::min(line + 1, last);
        const int over = opened == nullptr    ? into
                         : opened->isClosed() ? std::min(opened->last + 1, last)
                                              : last;
        int out = line;
        if (!open.empty()) {
            const bool onItsRw = open.back().last == line;
            if (!onItsRw) {
                out = closing(open.back());
            } else if (open.size() > 1) {
                out = closing(open[open.size() - 2]);
            }
        }
        const std::pair<QKeyCombination, int> steps[] = {
            {QKeyCombination(Qt::Key_F11), into},
            {QKeyCombination(Qt::Key_F10), over},
            {QKeyCombination(Qt::ShiftModifier, Qt::Key_F11), out},
        };
        for (const auto &[key, expected] : steps) {
            caretTo(line);
            QTest::keyClick(&window, key.key(), key.keyboardModifiers());
            QVERIFY2(caretLine() == expected,
                     qPrintable(u"%1 from line %2: %3, not %4"_s.arg(QKeySequence(key).toString())
                                    .arg(line + 1)
                                    .arg(caretLine() + 1)
                                    .arg(expected + 1)));
        }
    }
    // The buttons take the same steps, whichever control has the focus.
    caretTo(0);
    spinBox(u"speed"_s)->setFocus();
    QTest::mouseClick(button(u"Über den Aufruf"_s), Qt::LeftButton);
    QCOMPARE(caretLine(), matching.opening(0) == nullptr ? std::min(1, last)
                          : matching.opening(0)->isClosed()
                              ? std::min(matching.opening(0)->last + 1, last)
                              : last);
}

// One row a call, the trunk first, the innermost bold; a screen reader finds one item each.
void DrawingCallsTest::listsTheCallsOpenOnTheCaretsLine()
{
    const QByteArray protocol = workedExampleText();
    DrawingWindow &window = open(protocol);
    QTest::keyClick(&window, Qt::Key_F9);
    QTRY_VERIFY(calls().isVisible());
    const CallMatching matching(CallMatching::linesRead(protocol, window.model()));
    const QList<QByteArray> lines = protocol.split('\n');
    for (int line = 0; line <= matching.last(); ++line) {
        caretTo(line);
        const std::vector<drawing::CallTree::Call> open = matching.openOn(line);
        const app::OpenCallsModel &rows = calls().calls();
        QCOMPARE(rows.rowCount(), static_cast<int>(open.size()));
        for (int row = 0; row < rows.rowCount(); ++row) {
            const drawing::CallTree::Call &call = open[static_cast<std::size_t>(row)];
            const QModelIndex index = rows.index(row);
            QCOMPARE(rows.data(index, Qt::DisplayRole).toString(),
                     u"Ebene %1 · %2 · Zeilen %3–%4"_s.arg(call.level)
                         .arg(QString::fromUtf8(lines[call.first]))
                         .arg(call.first + 1)
                         .arg(call.last + 1));
            QCOMPARE(rows.data(index, Qt::FontRole).value<QFont>().bold(),
                     row == rows.rowCount() - 1);
        }
    }
    caretTo(6);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&calls().list());
    QVERIFY(list != nullptr);
    QCOMPARE(list->text(QAccessible::Name), u"Aufrufe"_s);
    QCOMPARE(list->childCount(), 2);
    QCOMPARE(list->child(1)->text(QAccessible::Name), u"Ebene 2 · VW 15 · Zeilen 3–11"_s);
    // After the end, no call is open.
    QTest::keyClick(memo_.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(calls().calls().rowCount(), 0);
}

// Pointing at the trunk's row lays its band under the whole tree, also under the branch the
// caret is not in; a click on a row, or Return, goes to the call's VW line.
void DrawingCallsTest::marksTheCallUnderTheMouseAndGoesToItsLine()
{
    DrawingWindow &window = open(workedExampleText());
    QTest::mouseClick(button(u"Aufrufe"_s), Qt::LeftButton);
    QTRY_VERIFY(calls().isVisible());
    caretTo(14); // in the right branch: its first twig's VW line
    QListView &list = calls().list();
    QCOMPARE(calls().calls().rowCount(), 3);
    // Beside the leftmost twig, off its line, in the band's breadth.
    const QPointF twig = middleOf(4);
    const QPointF aside = twig + QPointF(3, 3);
    const QPalette palette = view().palette();
    QCOMPARE(inkOf(view().grab().toImage().pixelColor(aside.toPoint()), palette), Ink::Nothing);
    QTest::mouseMove(list.viewport(), list.visualRect(calls().calls().index(0)).center());
    QTRY_COMPARE(view().look().markedCall, 0);
    QTRY_COMPARE(inkOf(view().grab().toImage().pixelColor(aside.toPoint()), palette), Ink::Band);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(calls().calls().index(1)).center());
    QCOMPARE(caretLine(), 12);
    QCOMPARE(calls().calls().rowCount(), 2);
    list.setFocus();
    list.setCurrentIndex(calls().calls().index(0));
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(caretLine(), 0);
    QCOMPARE(view().look().markedCall, 0);
    // Hidden, the list marks nothing.
    QTest::keyClick(&window, Qt::Key_F9);
    QVERIFY(!calls().isVisible());
    QCOMPARE(view().look().markedCall, -1);
}

// Hidden at first; its button and F9 show and hide it.
void DrawingCallsTest::hidesAndShowsTheCalls()
{
    DrawingWindow &window = open(workedExampleText());
    QVERIFY(!calls().isVisible());
    QPushButton *shows = button(u"Aufrufe"_s);
    QVERIFY(shows->isCheckable() && !shows->isChecked());
    QTest::keyClick(&window, Qt::Key_F9);
    QVERIFY(calls().isVisible());
    QVERIFY(shows->isChecked());
    QTest::mouseClick(shows, Qt::LeftButton);
    QVERIFY(!calls().isVisible());
    QVERIFY(!shows->isChecked());
}

// A protocol whose calls do not close: the calls open are listed, and the status says so.
void DrawingCallsTest::tellsThatTheTurtleDoesNotComeHome()
{
    DrawingWindow &window = open("VW 10\nDL 45\nVW 5\nRW 5\nDR 90\nVW 5\n");
    QTest::keyClick(&window, Qt::Key_F9);
    caretTo(4);
    QCOMPARE(status(), u"Zeile 5 von 6 · Ebene 1 · DR 90 · "
                       u"Die Schildkröte kommt nicht nach Hause zurück"_s);
    QCOMPARE(calls().calls().data(calls().calls().index(0), Qt::DisplayRole).toString(),
             u"Ebene 1 · VW 10 · ab Zeile 1, nicht geschlossen"_s);
    // The worked example comes home.
    memo_->setPlainText(QString::fromUtf8(workedExampleText()));
    caretTo(0);
    QTRY_VERIFY(!status().contains(u"nach Hause"_s));
}

// On the RW line a red trace runs beside the segment it walks back over; on the VW line
// that drew the segment there is none.
void DrawingCallsTest::drawsTheWayBackBesideItsSegment()
{
    open(workedExampleText());
    const drawing::ProtocolModel::Segment *twig = nullptr;
    for (const drawing::ProtocolModel::Segment &segment : window_->model().segments()) {
        twig = segment.line == 4 ? &segment : twig;
    }
    QVERIFY(twig != nullptr);
    const QLineF out(view().toView(twig->from), view().toView(twig->to));
    const QPointF back = (out.p1() - out.p2()) / out.length();
    const QPointF aside = QPointF(-back.y(), back.x()) * 10;
    const auto tracePixels = [&] {
        const QImage picture = view().grab().toImage();
        int red = 0;
        for (int step = 3; step <= 7; ++step) {
            red += inkAt(picture, out.pointAt(step / 10.0) + aside, view().palette()) == Ink::Line;
        }
        return red;
    };
    caretTo(4);
    QCOMPARE(tracePixels(), 0);
    caretTo(5);
    QVERIFY2(tracePixels() >= 2, qPrintable(QString::number(tracePixels())));
}

// With the limit at k the view, the status and the saved picture hold the 2^k - 1 segments
// of the levels 1 to k, the tree of depth k inside the tree of depth 6.
void DrawingCallsTest::drawsTheLevelsUpToTheLimit()
{
    const QByteArray protocol = protocolText(6, u"30"_s, u"0.7"_s);
    DrawingWindow &window = open(protocol);
    QSpinBox *limit = spinBox(u"levelLimit"_s);
    QCOMPARE(limit->maximum(), 6);
    QCOMPARE(limit->value(), 6);
    QVERIFY(!status().contains(u"Ebenen 1 bis"_s));
    QTest::keyClick(memo_.get(), Qt::Key_End, Qt::ControlModifier);
    const QTemporaryDir directory;
    for (const int level : {1, 3, 5}) {
        setSpinBox(u"levelLimit"_s, level);
        QVERIFY2(
            status().endsWith(u"Ebenen 1 bis %1: %2 Linien"_s.arg(level).arg((1 << level) - 1)),
            qPrintable(status()));
        const QImage picture = view().grab().toImage();
        for (const drawing::ProtocolModel::Segment &segment : window.model().segments()) {
            const QPointF middle = (view().toView(segment.from) + view().toView(segment.to)) / 2;
            if (segment.level == level) {
                QVERIFY(inkAt(picture, middle, view().palette()) != Ink::Nothing);
            }
        }
        const QString path = directory.filePath(u"baum-%1.svg"_s.arg(level));
        save(path);
        QCOMPARE(svgSegments(QString::fromUtf8(contentsOf(path))).size(), (1 << level) - 1);
    }
    // The segments of a deeper level are not drawn where nothing else is.
    setSpinBox(u"levelLimit"_s, 1);
    const QImage trunk = view().grab().toImage();
    const std::vector<drawing::ProtocolModel::Segment> &segments = window.model().segments();
    const auto deepest = std::find_if(segments.begin(), segments.end(),
                                      [](const auto &segment) { return segment.level == 6; });
    QCOMPARE(inkAt(trunk, (view().toView(deepest->from) + view().toView(deepest->to)) / 2,
                   view().palette()),
             Ink::Nothing);
    // A new protocol of depth 3: the limit is where it was, below its deepest level.
    memo_->setPlainText(QString::fromUtf8(workedExampleText()));
    QTRY_COMPARE(limit->maximum(), 3);
    QCOMPARE(limit->value(), 1);
}

// "Ebene für Ebene" shows level 1 at once, then one level more each step of its clock.
void DrawingCallsTest::playsTheLevelsOneAfterAnother()
{
    DrawingWindow &window = open(protocolText(5, u"30"_s, u"0.7"_s));
    QSpinBox *limit = spinBox(u"levelLimit"_s);
    setSpinBox(u"speed"_s, 1);
    QPushButton *levels = button(u"Ebene für Ebene"_s);
    QTest::mouseClick(levels, Qt::LeftButton);
    QCOMPARE(limit->value(), 1);
    QVERIFY(levels->isChecked());
    now_ = 2000;
    QTRY_COMPARE(limit->value(), 3);
    now_ = 10000;
    QTRY_COMPARE(limit->value(), 5);
    QTRY_VERIFY(!levels->isChecked());
    // Again, and stopped by a limit the user sets.
    QTest::mouseClick(levels, Qt::LeftButton);
    QVERIFY(levels->isChecked());
    setSpinBox(u"levelLimit"_s, 4);
    QVERIFY(!levels->isChecked());
    Q_UNUSED(window);
}

// Off at first; at level 3 the playing pauses on each VW line of a call of level 3.
void DrawingCallsTest::pausesWhereACallOfTheLevelBegins()
{
    const QByteArray protocol = workedExampleText();
    DrawingWindow &window = open(protocol);
    QTest::keyClick(&window, Qt::Key_F9);
    QSpinBox *pause = spinBox(u"pauseLevel"_s);
    QCOMPARE(pause->value(), 0);
    QCOMPARE(pause->text(), u"nie"_s);
    const CallMatching matching(CallMatching::linesRead(protocol, window.model()));
    QList<int> entries;
    for (const drawing::CallTree::Call &call : matching.calls()) {
        if (call.level == 3) {
            entries.append(call.first);
        }
    }
    setSpinBox(u"pauseLevel"_s, 3);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const int entry : entries) {
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(button(u"Anhalten"_s) != nullptr);
        now_ += 100000;
        QTRY_COMPARE(caretLine(), entry);
        QTRY_VERIFY(button(u"Abspielen"_s) != nullptr);
    }
    // Off again, it plays to the end.
    pause->setFocus();
    pause->selectAll();
    QTest::keyClick(pause, Qt::Key_Backspace);
    QTest::keyClick(pause, Qt::Key_0);
    QCOMPARE(pause->value(), 0);
    QTest::keyClick(&window, Qt::Key_Space);
    now_ += 100000;
    QTRY_COMPARE(caretLine(), matching.last());
}

// Level 2 orange, level 3 sky blue, with a legend of the levels; the saved SVG is the
// tool's with --levels, the PNG carries the colours.
void DrawingCallsTest::coloursTheLevels()
{
    const QByteArray protocol = workedExampleText();
    DrawingWindow &window = open(protocol);
    auto *colours = window.findChild<QCheckBox *>();
    QCOMPARE(colours->text().remove(u'&'), u"Farben nach Ebene"_s);
    QVERIFY(!colours->isChecked());
    QVERIFY(!window.findChild<app::LevelLegend *>()->isVisible());
    QTest::keyClick(memo_.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::mouseClick(colours, Qt::LeftButton);
    QVERIFY(colours->isChecked());
    auto *legend = window.findChild<app::LevelLegend *>();
    QTRY_VERIFY(legend->isVisible());
    QStringList names;
    for (const QLabel *label : legend->findChildren<QLabel *>()) {
        names.append(label->text());
    }
    QCOMPARE(names, (QStringList{u"Ebene 1"_s, u"Ebene 2"_s, u"Ebene 3"_s}));

    const QImage picture = view().grab().toImage();
    const auto hasColourNear = [&](QPointF place, const QColor &colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (near(picture.pixelColor(place.toPoint() + QPoint(dx, dy)), colour)) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(hasColourNear(middleOf(2), QColor(0xE6, 0x9F, 0x00)));
    QVERIFY(hasColourNear(middleOf(4), QColor(0x56, 0xB4, 0xE9)));
    QVERIFY(!hasColourNear(middleOf(4), QColor(0xE6, 0x9F, 0x00)));

    const QTemporaryDir directory;
    const QString svg = directory.filePath(u"baum.svg"_s);
    save(svg);
    QCOMPARE(contentsOf(svg), toolPicture(protocol, {u"--svg"_s, u"--levels"_s}));
    const QString png = directory.filePath(u"baum.png"_s);
    save(png);
    const QImage saved = QImage::fromData(contentsOf(png), "PNG");
    QVERIFY(!saved.isNull());
    int orange = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            orange += near(saved.pixelColor(x, y), QColor(0xE6, 0x9F, 0x00)) ? 1 : 0;
        }
    }
    QVERIFY2(orange > 20, qPrintable(QString::number(orange)));
    // Off again, the picture is the one without colours.
    QTest::mouseClick(colours, Qt::LeftButton);
    save(svg);
    QCOMPARE(contentsOf(svg), toolPicture(protocol, {u"--svg"_s}));
}

// Calls nested 40 deep, as a protocol written by hand may: the legend names two rounds of the
// colours, and the deeper levels in one line.
void DrawingCallsTest::namesTheLevelsOfADeepProtocolBriefly()
{
    DrawingWindow &window =
        open(QByteArray("VW 1\n").repeated(40) + QByteArray("RW 1\n").repeated(40));
    QTest::mouseClick(window.findChild<QCheckBox *>(), Qt::LeftButton);
    auto *legend = window.findChild<app::LevelLegend *>();
    QTRY_VERIFY(legend->isVisible());
    QStringList names;
    for (const QLabel *label : legend->findChildren<QLabel *>()) {
        names.append(label->text());
    }
    QStringList expected;
    for (int level = 1; level <= 16; ++level) {
        expected.append(u"Ebene %1"_s.arg(level));
    }
    expected.append(u"Ebenen 17 bis 40: dieselben Farben von vorn"_s);
    QCOMPARE(names, expected);
}

void DrawingCallsTest::countsTheCallsAndLinesOfEveryLevel_data()
{
    QTest::addColumn<int>("depth");
    for (int depth = 1; depth <= 9; ++depth) {
        QTest::addRow("depth %d", depth) << depth;
    }
}

// For depth n: 2^(k-1) calls at level k, 2^n - 1 calls and 7 * 2^(n-1) - 5 lines in all; the
// lines of depth n + 1 beside them, and whether the text area holds them.
void DrawingCallsTest::countsTheCallsAndLinesOfEveryLevel()
{
    QFETCH(int, depth);
    const QByteArray protocol = protocolText(depth, u"30"_s, u"0.7"_s);
    DrawingWindow &window = open(protocol);
    QTest::mouseClick(button(u"Zahlen der Ebenen"_s), Qt::LeftButton);
    auto *counts = window.findChild<app::LevelCountsTable *>();
    QTRY_VERIFY(counts->isVisible());
    const QTableWidget &table = counts->table();
    QCOMPARE(table.rowCount(), depth + 1);
    const CallMatching matching(CallMatching::linesRead(protocol, window.model()));
    for (int level = 1; level <= depth; ++level) {
        int calls = 0;
        for (const drawing::CallTree::Call &call : matching.calls()) {
            calls += call.level == level ? 1 : 0;
        }
        int lines = 0;
        for (int line = 0; line <= matching.last(); ++line) {
            lines += matching.levelOf(line) == level ? 1 : 0;
        }
        const int row = level - 1;
        QCOMPARE(table.item(row, 0)->text(), QString::number(level));
        QCOMPARE(table.item(row, 1)->text(), QString::number(calls));
        QCOMPARE(table.item(row, 2)->text(), QString::number(lines));
        QCOMPARE(calls, 1 << (level - 1));
    }
    QCOMPARE(table.item(depth, 0)->text(), u"zusammen"_s);
    QCOMPARE(table.item(depth, 1)->text(), QString::number((1 << depth) - 1));
    QCOMPARE(table.item(depth, 2)->text(), QString::number(7 * (1 << (depth - 1)) - 5));

    // The protocol one level deeper as the text area would take it, each line end as CR LF.
    const QByteArray deeper = protocolText(depth + 1, u"30"_s, u"0.7"_s);
    const qsizetype deeperLength = QString::fromUtf8(deeper).size() + deeper.count('\n');
    const QString said = counts->deeperText();
    QVERIFY2(said.startsWith(u"Tiefe %1: %2 Zeilen "_s.arg(depth + 1).arg(7 * (1 << depth) - 5)),
             qPrintable(said));
    if (deeperLength <= TMemoStrings::kCapacity) {
        QVERIFY2(!said.contains(u"fasst das Textfeld nicht"_s), qPrintable(said));
    } else {
        QVERIFY2(!said.endsWith(u"Das Textfeld fasst sie."_s), qPrintable(said));
    }
    // An edited protocol gives its own counts.
    QTest::keyClick(memo_.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo_.get(), u"VW 1"_s);
    QTest::keyClick(memo_.get(), Qt::Key_Return);
    QTRY_COMPARE(table.item(table.rowCount() - 1, 2)->text(),
                 QString::number(7 * (1 << (depth - 1)) - 4));
}

BAUM_WIDGET_TEST_MAIN(DrawingCallsTest)
#include "DrawingCallsTest.moc"
