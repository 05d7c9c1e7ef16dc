// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Turtle.h"

#include "runtime/Exception.h"

#include "common/ExtendedFields.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::Literals::StringLiterals;
using drawing::Point;
using drawing::Real;
using drawing::Turtle;
using drawing::TurtleCommand;

namespace {

// Every move as "x y -> x y", with " back" for a walk back, to a thousandth.
class MoveLog : public drawing::MoveSink
{
public:
    // The level is left out of the text, so these tests say nothing about levels; only the ends,
    // their order and the walk-back mark are compared.
    void moved(const Point &from, const Point &to, bool walksBack, int /*level*/) override
    {
        moves.append(textOf(from) + u" -> "_s + textOf(to) + (walksBack ? u" back"_s : QString()));
    }
    static QString textOf(const Point &point)
    {
        // A place at 0 may be -0 after a product.
        const auto number = [](Real value) {
            // Rounding to thousandths turns -5.65685 into -5.657. The comparison with 0 also holds
            // for -0, which would otherwise be printed with its sign.
            const double rounded = std::round(static_cast<double>(value) * 1000) / 1000;
            return QString::number(rounded == 0 ? 0.0 : rounded);
        };
        return number(point.x) + u' ' + number(point.y);
    }
    QStringList moves;
};

// Commands such as "VW 10/DL 45", through the grammar.
void follow(Turtle &turtle, const QString &commands)
{
    for (const QString &command : commands.split(u'/')) {
        // The string view below only borrows these bytes, so the array needs a name that keeps it
        // alive while the command is read.
        const QByteArray line = command.toUtf8();
        const std::optional<TurtleCommand> read =
            TurtleCommand::read(std::string_view(line.constData(), line.size()), U'.');
        // On failure this returns from follow alone; the calling test goes on and compares
        // whatever the turtle did up to that command.
        QVERIFY2(read, qPrintable(command));
        // The level is fixed at 1, as MoveLog ignores it.
        turtle.follow(*read, 1);
    }
}

} // namespace

// Each test feeds commands through the grammar into a Turtle, which reports its moves to a MoveLog
// given to its constructor. The log is declared before the turtle in each test, so that it
// outlives it. Some tests compare the logged text, which is rounded to thousandths; where exact
// bits matter, position, heading, sine and cosine are compared directly.
class TurtleTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsAsAStudentWould_data();
    void stepsAsAStudentWould();
    void turnsAlikeInWholeDegreesAndNot_data();
    void turnsAlikeInWholeDegreesAndNot();
    void refusesADrawingTooLarge_data();
    void refusesADrawingTooLarge();
    void pointsTheSameWayEverywhere_data();
    void pointsTheSameWayEverywhere();
};

void TurtleTest::stepsAsAStudentWould_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<double>("heading");

    QTest::newRow("forward goes up") << u"VW 10"_s << QStringList{u"0 0 -> 0 -10"_s} << 0.0;
    QTest::newRow("backward goes down") << u"RW 10"_s << QStringList{u"0 0 -> 0 10"_s} << 0.0;
    QTest::newRow("back the way it came")
        << u"VW 10/RW 10"_s << QStringList{u"0 0 -> 0 -10"_s, u"0 -10 -> 0 0 back"_s} << 0.0;
    QTest::newRow("left is towards smaller x")
        << u"DL 90/VW 10"_s << QStringList{u"0 0 -> -10 0"_s} << 90.0;
    QTest::newRow("right is towards larger x")
        << u"DR 90/VW 10"_s << QStringList{u"0 0 -> 10 0"_s} << 270.0;
    // At heading 90 the turtle looks left, so backwards is to the right: from (0, -10) to (10,
    // -10). The length matches the way out but the direction does not, so it is a new line.
    QTest::newRow("a turn between: no way back")
        << u"VW 10/DL 90/RW 10"_s << QStringList{u"0 0 -> 0 -10"_s, u"0 -10 -> 10 -10"_s} << 90.0;
    // The twig of 8 at 45 degrees changes x and y by 5.657 each. The last move is still recognised
    // as the way back along the trunk, although a twig was drawn and undone in between.
    QTest::newRow("a twig and back, then the trunk back")
        << u"VW 30/DL 45/VW 8/RW 8/DR 45/RW 30"_s
        << QStringList{u"0 0 -> 0 -30"_s, u"0 -30 -> -5.657 -35.657"_s,
                       u"-5.657 -35.657 -> 0 -30 back"_s, u"0 -30 -> 0 0 back"_s}
        << 0.0;
    // Neither VW 0 nor RW 0 reaches the log, but the turn between them counts.
    QTest::newRow("a move by 0 is no move") << u"VW 0/DL 45/RW 0"_s << QStringList{} << 45.0;
    QTest::newRow("a full turn and more") << u"DL 370"_s << QStringList{} << 10.0;
    // Headings stay from 0 up to but not including 360, so 10 degrees to the right of 0 is 350.
    QTest::newRow("below 0 from the other side") << u"DR 10"_s << QStringList{} << 350.0;
    // 2777777 whole turns are 999999720 degrees, which leaves 280.
    QTest::newRow("many turns") << u"DL 1000000000"_s << QStringList{} << 280.0;
    // The fraction survives whole turns: 720.5 becomes 0.5.
    QTest::newRow("part of a degree") << u"DL 0.5/DL 720"_s << QStringList{} << 0.5;
    // 1E30 as an 80-bit number is 10^30 + 24,696,061,952: 312 degrees more than whole turns.
    QTest::newRow("a huge turn") << u"DR 1E30"_s << QStringList{} << 48.0;
}

void TurtleTest::stepsAsAStudentWould()
{
    QFETCH(QString, commands);
    QFETCH(QStringList, moves);
    QFETCH(double, heading);
    MoveLog log;
    Turtle turtle(log);
    follow(turtle, commands);
    QCOMPARE(log.moves, moves);
    QCOMPARE(static_cast<double>(turtle.heading()), heading);
}

// A heading counted in integers and one counted in Real give the same places, bit for bit.
void TurtleTest::turnsAlikeInWholeDegreesAndNot_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fractional");
    // The parts are halves and quarters, which binary numbers hold exactly, so 44.5 + 0.5 is
    // exactly 45 and any difference comes from how the heading is counted.
    QTest::newRow("45 degrees") << u"DL 45/VW 10"_s << u"DL 44.5/DL 0.5/VW 10"_s;
    QTest::newRow("315 degrees") << u"DR 45/VW 7.5"_s << u"DR 45.25/DL 0.25/VW 7.5"_s;
    // RW 4 has to be recognised as a walk back in both forms, which the comparison of the logs
    // checks.
    QTest::newRow("back after a turn")
        << u"VW 3/DL 90/VW 4/RW 4"_s << u"VW 3/DL 89.75/DL 0.25/VW 4/RW 4"_s;
}

void TurtleTest::turnsAlikeInWholeDegreesAndNot()
{
    QFETCH(QString, whole);
    QFETCH(QString, fractional);
    MoveLog wholeLog;
    Turtle wholeTurtle(wholeLog);
    follow(wholeTurtle, whole);
    MoveLog fractionalLog;
    Turtle fractionalTurtle(fractionalLog);
    follow(fractionalTurtle, fractional);
    // The logs are rounded to thousandths and would hide a difference in the last bits, so the
    // positions are compared exactly first.
    QVERIFY(wholeTurtle.position() == fractionalTurtle.position());
    QCOMPARE(wholeTurtle.heading(), fractionalTurtle.heading());
    QCOMPARE(wholeLog.moves, fractionalLog.moves);
}

void TurtleTest::refusesADrawingTooLarge_data()
{
    // The number of moves expected in the log, or -1 where the commands must be refused.
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("moves");
    // The limit itself is allowed: 1E18 passes, and 1.0000001E18 in the next row does not.
    QTest::newRow("the largest length") << u"VW 1E18"_s << 1;
    QTest::newRow("a longer one") << u"VW 1.0000001E18"_s << -1;
    // Each length is within the limit, but the second move would end 1.2E18 away from the start,
    // so coordinates are checked as well as lengths.
    QTest::newRow("a place beyond") << u"VW 6E17/DL 0/VW 6E17"_s << -1;
    QTest::newRow("back from the edge") << u"VW 1E18/RW 1E18"_s << 2;
    // Beyond the doubles: too large, not unreadable, also where long double is a double.
    QTest::newRow("a length beyond the doubles") << u"VW 1E400"_s << -1;
    // A turn has no upper limit, since only its remainder within a whole turn matters: the row
    // expects the move after it to be made.
    QTest::newRow("a turn beyond the doubles") << u"DL 1E400/VW 1"_s << 1;
}

void TurtleTest::refusesADrawingTooLarge()
{
    QFETCH(QString, commands);
    QFETCH(int, moves);
    MoveLog log;
    Turtle turtle(log);
    try {
        follow(turtle, commands);
        // Reached only if nothing was thrown. A size is never -1, so a row that expects a refusal
        // fails here when the drawing is accepted.
        QCOMPARE(log.moves.size(), moves);
    } catch (const runtime::Exception &error) {
        // An exception in a row that expects moves fails here, before the message is compared.
        QCOMPARE(moves, -1);
        QCOMPARE(error.message(),
                 u"Das Bild ist zu groß: eine Länge oder Koordinate übersteigt 1E18"_s);
    }
}

void TurtleTest::pointsTheSameWayEverywhere_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("sine");
    QTest::addColumn<QString>("cosine");

    // The eight headings of a tree: 0, ±1 and ±√½ rounded to 64 bits.
    const QString zero = u"+0000.0000000000000000"_s;
    const QString one = u"+3FFF.8000000000000000"_s;
    const QString minusOne = u"-3FFF.8000000000000000"_s;
    const QString halfRoot = u"+3FFE.B504F333F9DE6484"_s;
    const QString minusHalfRoot = u"-3FFE.B504F333F9DE6484"_s;
    QTest::newRow("0") << u"DL 0"_s << zero << one;
    QTest::newRow("45") << u"DL 45"_s << halfRoot << halfRoot;
    QTest::newRow("90") << u"DL 90"_s << one << zero;
    QTest::newRow("135") << u"DL 135"_s << halfRoot << minusHalfRoot;
    QTest::newRow("180") << u"DR 180"_s << zero << minusOne;
    QTest::newRow("225") << u"DR 135"_s << minusHalfRoot << minusHalfRoot;
    QTest::newRow("270") << u"DR 90"_s << minusOne << zero;
    QTest::newRow("315") << u"DR 45"_s << minusHalfRoot << halfRoot;
    // The sum of two halves has to give the same bits as DL 45, although neither turn is a whole
    // number of degrees.
    QTest::newRow("45 in halves") << u"DL 22.5/DL 22.5"_s << halfRoot << halfRoot;
    // Any other heading, from its series.
    QTest::newRow("30") << u"DL 30"_s << u"+3FFE.8000000000000000"_s << u"+3FFE.DDB3D742C265539E"_s;
    // The bits of 30 degrees return with the roles exchanged: the sine of 120 is the cosine of 30,
    // and its cosine is minus the sine of 30.
    QTest::newRow("120") << u"DL 120"_s << u"+3FFE.DDB3D742C265539E"_s
                         << u"-3FFE.8000000000000000"_s;
    QTest::newRow("1") << u"DL 1"_s << u"+3FF9.8EF8595C4EE8F2B0"_s << u"+3FFE.FFF604BFAD7C4DCF"_s;
    QTest::newRow("half a degree")
        << u"DL 0.5"_s << u"+3FF8.8EF9BE24AA610954"_s << u"+3FFE.FFFD812CCE4E667E"_s;
    // The heading is 359.5, so the sine is that of 0.5 degrees with the other sign and the cosine
    // is the same, bit for bit.
    QTest::newRow("359.5, the mirror image")
        << u"DR 0.5"_s << u"-3FF8.8EF9BE24AA610954"_s << u"+3FFE.FFFD812CCE4E667E"_s;
    // The turn to the right is 312 degrees beyond whole turns, so the heading is 360 - 312 = 48.
    QTest::newRow("a huge turn, 48 degrees")
        << u"DR 1E30"_s << u"+3FFE.BE3EBD419DF60F58"_s << u"+3FFE.AB4C24B7105EBE4A"_s;
    QTest::newRow("a turn of odd bits")
        << u"DL 123.456789"_s << u"+3FFE.D594CE34595ACB56"_s << u"-3FFE.8D2284472EAF964D"_s;
}

// The sine and cosine of a heading are the same bits on every processor, and where long
// double holds 64 bits or more they lie within three places of its sine and cosine.
void TurtleTest::pointsTheSameWayEverywhere()
{
    QFETCH(QString, turns);
    QFETCH(QString, sine);
    QFETCH(QString, cosine);

    MoveLog log;
    Turtle turtle(log);
    follow(turtle, turns);
    const drawing::Direction direction = drawing::Direction::of(turtle.heading());
    // The bits are compared as text, so that no tolerance applies and a failure shows both values
    // in full.
    QCOMPARE(fields(direction.sine.extended()), sine);
    QCOMPARE(fields(direction.cosine.extended()), cosine);

    // Where long double has fewer than 64 bits, the reference would be coarser than the values it
    // is to judge, so only the comparison of bits above applies there.
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        const long double degrees = turtle.heading().extended().toLongDouble();
        // Near a whole turn the reference is taken from the other side, where its own
        // rounding of the radians counts less.
        const long double radians =
            (degrees > 180 ? degrees - 360 : degrees) * std::numbers::pi_v<long double> / 180;
        // In places of 64 bits; where the reference is nearly 0 (its π is rounded), of 1.
        const auto places = [](const Real &ours, long double reference) {
            // At 90 degrees the reference cosine is not 0 but a tiny rest of the rounded π.
            // Measured in its own places, our exact 0 would seem far off, so the places of 1 are
            // used.
            const long double scale = std::fabs(reference) < 1e-15L ? 1 : std::fabs(reference);
            return std::fabs(ours.extended().toLongDouble() - reference) /
                   std::ldexp(1.0L, std::ilogb(scale) - 63);
        };
        // The last of 64 bits is worth 2^(e - 63) for a value with exponent e. For a sine of 0.5,
        // where e is -1, three places are 3 · 2^-64.
        QVERIFY(places(direction.sine, std::sin(radians)) <= 3);
        QVERIFY(places(direction.cosine, std::cos(radians)) <= 3);
    }
}

QTEST_APPLESS_MAIN(TurtleTest)
#include "TurtleTest.moc"
