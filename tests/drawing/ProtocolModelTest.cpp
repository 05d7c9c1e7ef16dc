// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolModel.h"
#include "drawing/SvgCanvas.h"

#include "common/ToolPicture.h"

#include "common/SvgSegments.h"
#include "common/WorkedExample.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using drawing::ProtocolModel;

namespace {

// Checks that a model built from a protocol's text gives each line the turtle's place, heading,
// level and call range, stops at the first line it cannot use, and yields the same segments as a
// picture made from the same text. A test with rows gets them from the slot of the same name
// ending in _data, which Qt Test runs first; the column names there must match the QFETCH names.
// Most protocols are written with slashes between the commands and turned into text before a model
// is built. Lines count from 0 in the model but from 1 in its error messages.
const long double kHalfRoot2 = std::sqrt(2.0L) / 2;

// The last command gets a line end too: "VW 10/RW 10" becomes two lines, each closed by a newline.
// The expected number of lines is the slashes plus one.
QString textOf(const QString &slashed)
{
    return slashed.split(u'/').join(u'\n') + u'\n';
}

} // namespace

class ProtocolModelTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheTurtleLineByLine_data();
    void followsTheTurtleLineByLine();
    void stopsAtALineItCannotDraw_data();
    void stopsAtALineItCannotDraw();
    void drawsTheSegmentsOfTheToolsPicture_data();
    void drawsTheSegmentsOfTheToolsPicture();
    void countsTheSegmentsThroughALine();
    void findsTheSegmentALineWalksBack_data();
    void findsTheSegmentALineWalksBack();
};

void ProtocolModelTest::followsTheTurtleLineByLine_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("heading");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("callFirst");
    QTest::addColumn<int>("callLast");
    QTest::addColumn<bool>("draws");

    const QString example = workedExample().join(u'/');
    // Sine and cosine of 45 degrees are equal, so a branch of 15 changes x and y by the same s,
    // about 10.607. Up is negative y: from the fork at (0, -30) the left branch ends at (-s, -30 -
    // s) and the right one at (s, -30 - s).
    const double s = static_cast<double>(15 * kHalfRoot2);
    QTest::newRow("example: trunk") << example << 0 << 0.0 << -30.0 << 0.0 << 1 << 0 << 22 << true;
    QTest::newRow("example: first turn")
        << example << 1 << 0.0 << -30.0 << 45.0 << 1 << 0 << 22 << false;
    QTest::newRow("example: left branch")
        << example << 2 << -s << -30 - s << 45.0 << 2 << 2 << 10 << true;
    QTest::newRow("example: leftmost twig")
        << example << 4 << -s - 8 << -30 - s << 90.0 << 3 << 4 << 5 << true;
    QTest::newRow("example: back from the twig")
        << example << 5 << -s << -30 - s << 90.0 << 3 << 4 << 5 << false;
    QTest::newRow("example: turn between twigs")
        << example << 6 << -s << -30 - s << 0.0 << 2 << 2 << 10 << false;
    QTest::newRow("example: back to the fork")
        << example << 10 << 0.0 << -30.0 << 45.0 << 2 << 2 << 10 << false;
    QTest::newRow("example: right branch")
        << example << 12 << s << -30 - s << 315.0 << 2 << 12 << 20 << true;
    QTest::newRow("example: home") << example << 22 << 0.0 << 0.0 << 0.0 << 1 << 0 << 22 << false;
    QTest::newRow("depth 1") << u"VW 30/RW 30"_s << 1 << 0.0 << 0.0 << 0.0 << 1 << 0 << 1 << false;
    QTest::newRow("factor 0: a branch of no length")
        << u"VW 30/DL 45/VW 0/RW 0/DR 90/VW 0/RW 0/DL 45/RW 30"_s << 2 << 0.0 << -30.0 << 45.0 << 2
        << 2 << 3 << false;
    const double t = static_cast<double>(20 * kHalfRoot2);
    QTest::newRow("factor above 1") << u"VW 10/DL 45/VW 20/RW 20/DR 90/VW 20/RW 20/DL 45/RW 10"_s
                                    << 5 << t << -10 - t << 315.0 << 2 << 5 << 6 << true;
    QTest::newRow("not home: last line")
        << u"VW 10/DL 90/VW 10"_s << 2 << -10.0 << -10.0 << 90.0 << 2 << 2 << 2 << true;
    QTest::newRow("not home: the open trunk reaches the end")
        << u"VW 10/DL 90/VW 10"_s << 1 << 0.0 << -10.0 << 90.0 << 1 << 0 << 2 << false;
    // With no forward line to undo, RW 5 draws downwards to y = 5. It lies on level 0, outside
    // every call, and its range is the line itself.
    QTest::newRow("a walk back without a way out draws")
        << u"RW 5/DL 45"_s << 0 << 0.0 << 5.0 << 0.0 << 0 << 0 << 0 << true;
    QTest::newRow("decimal lengths")
        << u"VW 7.5/DR 90/VW 2.5"_s << 2 << 2.5 << -7.5 << 270.0 << 2 << 2 << 2 << true;
}

void ProtocolModelTest::followsTheTurtleLineByLine()
{
    QFETCH(QString, protocol);
    QFETCH(int, line);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, heading);
    QFETCH(int, level);
    QFETCH(int, callFirst);
    QFETCH(int, callLast);
    QFETCH(bool, draws);

    const ProtocolModel model(textOf(protocol).toUtf8(), U'.');
    // An error leaves lines() shorter than the text, so this check has to come before the index
    // into it below.
    QVERIFY2(model.error().isEmpty(), qPrintable(model.error()));
    QCOMPARE(model.textLines(), static_cast<int>(protocol.count(u'/')) + 1);
    QCOMPARE(static_cast<int>(model.lines().size()), model.textLines());
    const ProtocolModel::Line &state = model.lines()[static_cast<std::size_t>(line)];
    // Offset by 1, so that a place at 0 is compared to a precision too.
    QCOMPARE(static_cast<double>(state.position.x) + 1, x + 1);
    QCOMPARE(static_cast<double>(state.position.y) + 1, y + 1);
    QCOMPARE(static_cast<double>(state.heading), heading);
    QCOMPARE(state.level, level);
    QCOMPARE(state.callFirst, callFirst);
    QCOMPARE(state.callLast, callLast);
    // A negative segment index means that the line drew nothing. Otherwise the segment has to name
    // this line in turn, so that the links agree in both directions.
    QCOMPARE(state.segment >= 0, draws);
    if (state.segment >= 0) {
        QCOMPARE(model.segments()[static_cast<std::size_t>(state.segment)].line, line);
    }
}

void ProtocolModelTest::stopsAtALineItCannotDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("readLines");
    QTest::addColumn<int>("textLines");
    QTest::addColumn<QString>("error");

    // textLines counts the whole text, while lines() holds what was read before the error: 1 of 3
    // here, as VW 5 after the bad line is not read either.
    QTest::newRow("no command") << u"VW 10\nabc\nVW 5\n"_s << 1 << 3
                                << u"Zeile 2 ist kein Turtle-Befehl: 'abc'"_s;
    QTest::newRow("an empty line")
        << u"VW 10\n\nRW 10"_s << 1 << 3 << u"Zeile 2 ist kein Turtle-Befehl: ''"_s;
    QTest::newRow("a comma with a point as separator")
        << u"VW 1,5\n"_s << 0 << 1 << u"Zeile 1 ist kein Turtle-Befehl: 'VW 1,5'"_s;
    // VW 1E19 is a readable command, so it is refused for its length and not as an unknown
    // command. The line before it is kept, and this message names no line.
    QTest::newRow("beyond the drawing's range")
        << u"VW 1\nVW 1E19\n"_s << 1 << 2
        << u"Das Bild ist zu groß: eine Länge oder Koordinate übersteigt 1E18"_s;
    // The message quotes the start of the line and ends the quote with an ellipsis, instead of
    // repeating the 304 characters.
    QTest::newRow("a line longer than any protocol line")
        << u"VW 1"_s + QString(300, u' ') << 0 << 1
        << u"Zeile 1 ist kein Turtle-Befehl: 'VW 1                                    …'"_s;
    QTest::newRow("a byte order mark") << u"\uFEFFVW 10\nRW 10\n"_s << 0 << 2
                                       << u"Zeile 1 ist kein Turtle-Befehl: '\\uFEFFVW 10'"_s;
    QTest::newRow("empty") << QString() << 0 << 0 << QString();
    // An empty text has no line and no error, but a lone line end closes one empty line, which is
    // no command.
    QTest::newRow("one line end") << u"\n"_s << 0 << 1 << u"Zeile 1 ist kein Turtle-Befehl: ''"_s;
}

void ProtocolModelTest::stopsAtALineItCannotDraw()
{
    QFETCH(QString, text);
    QFETCH(int, readLines);
    QFETCH(int, textLines);
    QFETCH(QString, error);
    const ProtocolModel model(text.toUtf8(), U'.');
    QCOMPARE(static_cast<int>(model.lines().size()), readLines);
    QCOMPARE(model.textLines(), textLines);
    QCOMPARE(model.error(), error);
}

void ProtocolModelTest::drawsTheSegmentsOfTheToolsPicture_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addRow("the worked example") << workedExample().join(u'/');
    QTest::addRow("not home") << u"VW 10/DL 90/VW 10/DR 30/VW 3.5"_s;
    QTest::addRow("a walk back without a way out") << u"RW 5/DL 45/VW 2/RW 2/RW 3"_s;
}

void ProtocolModelTest::drawsTheSegmentsOfTheToolsPicture()
{
    QFETCH(QString, protocol);
    const QString text = textOf(protocol);
    const QByteArray svg = toolPicture(text.toUtf8());

    const ProtocolModel model(text.toUtf8(), U'.');
    // Both sides are compared as written text, so the canvas has to round the model's points just
    // as the picture does. The order and the number of the segments count too.
    const drawing::SvgCanvas canvas(model.bounds());
    QStringList segments;
    for (const ProtocolModel::Segment &segment : model.segments()) {
        std::string written;
        canvas.appendPoint(written, segment.from);
        written += ' ';
        canvas.appendPoint(written, segment.to);
        segments.append(QString::fromStdString(written));
    }
    QCOMPARE(segments, svgSegments(QString::fromUtf8(svg)));
}

void ProtocolModelTest::countsTheSegmentsThroughALine()
{
    const ProtocolModel model(workedExampleText(), U'.');
    QCOMPARE(model.segments().size(), std::size_t{7});
    QCOMPARE(model.segmentsThrough(-1), 0);
    QCOMPARE(model.segmentsThrough(0), 1);
    QCOMPARE(model.segmentsThrough(3), 2);
    QCOMPARE(model.segmentsThrough(4), 3);
    QCOMPARE(model.segmentsThrough(22), 7);
}

void ProtocolModelTest::findsTheSegmentALineWalksBack_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("drawnBy"); // the line that drew the segment, or -1

    const QString example = workedExample().join(u'/');
    QTest::newRow("example: back from the leftmost twig") << example << 5 << 4;
    QTest::newRow("example: back from the twig beside it") << example << 8 << 7;
    QTest::newRow("example: back down the left branch") << example << 10 << 2;
    QTest::newRow("example: home along the trunk") << example << 22 << 0;
    QTest::newRow("example: a forward line") << example << 4 << -1;
    QTest::newRow("example: a turn") << example << 3 << -1;
    // RW 0 does return to its fork, but VW 0 drew no segment that it could point to.
    QTest::newRow("a branch of no length") << u"VW 30/DL 45/VW 0/RW 0/DL 45/RW 30"_s << 3 << -1;
    QTest::newRow("a walk back without a way out draws itself") << u"RW 5/DL 45"_s << 0 << -1;
    // Only a walk over the whole way out finds its segment: RW 4 after VW 10 stops short of the
    // start.
    QTest::newRow("back by less than the way out draws") << u"VW 10/RW 4"_s << 1 << -1;
    QTest::newRow("back over a branch drawn twice") << u"VW 10/RW 10/VW 10/RW 10"_s << 3 << 2;
    QTest::newRow("back after a turn and a turn back") << u"VW 10/DL 45/DR 45/RW 10"_s << 3 << 0;
}

void ProtocolModelTest::findsTheSegmentALineWalksBack()
{
    QFETCH(QString, protocol);
    QFETCH(int, line);
    QFETCH(int, drawnBy);
    const ProtocolModel model(textOf(protocol).toUtf8(), U'.');
    QVERIFY2(model.error().isEmpty(), qPrintable(model.error()));
    const int segment = model.lines()[static_cast<std::size_t>(line)].walkedBack;
    // The segment's index is turned into the line that drew it, so the rows need not know how
    // segments are numbered.
    QCOMPARE(segment >= 0 ? model.segments()[static_cast<std::size_t>(segment)].line : -1, drawnBy);
}

// The class is declared in a source file, so the code that moc generates for Q_OBJECT has to be
// included here, after the class.
QTEST_GUILESS_MAIN(ProtocolModelTest)
#include "ProtocolModelTest.moc"
