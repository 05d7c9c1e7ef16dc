// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ThrownMessage.h"
#include "common/WorkedExample.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"

#include <QTest>

#include <cstdint>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using runtime::ProtocolWriter;

namespace {

// Keeps every line; after `capacity` lines it refuses the next one as a full text area does.
class RecordingSink : public runtime::LineSink
{
public:
    explicit RecordingSink(qsizetype capacity = std::numeric_limits<qsizetype>::max())
        : capacity_(capacity)
    {}

    void add(const runtime::ProtocolLine &line) override
    {
        if (lines.size() == capacity_) {
            throw runtime::EOutOfResources(u"Kann Zeile nicht einfügen"_s);
        }
        lines.append(line.text);
    }

    QStringList lines;

private:
    qsizetype capacity_;
};

// A sink that can take a subtree again in one step, as the command-line tool's does.
class RepeatingSink : public RecordingSink
{
public:
    std::uint64_t mark() const override { return static_cast<std::uint64_t>(lines.size()); }
    bool repeat(std::uint64_t from, std::uint64_t to) override
    {
        lines.append(lines.mid(static_cast<qsizetype>(from), static_cast<qsizetype>(to - from)));
        ++repeats;
        return true;
    }

    int repeats = 0;
};

// Walks a protocol as a turtle would: every forward move must be undone by a backward
// move of the same text, with the turns in between adding up to nothing.
bool bringsTheTurtleBack(const QStringList &lines)
{
    QStringList open;
    QList<int> turns{0};
    for (const QString &line : lines) {
        if (line.startsWith(u"VW "_s)) {
            open.append(line.mid(3));
            turns.append(0);
        } else if (line.startsWith(u"RW "_s)) {
            if (open.isEmpty() || open.takeLast() != line.mid(3) || turns.takeLast() != 0) {
                return false;
            }
        } else if (line == u"DL 45"_s) {
            turns.last() += 45;
        } else if (line == u"DR 90"_s) {
            turns.last() -= 90;
        } else {
            return false;
        }
    }
    return open.isEmpty();
}

// A number as the window reads it: 80 bits converted from its text, not a double.
runtime::Extended number(const QString &text)
{
    return runtime::textToFloat(text, U'.');
}

QStringList protocol(std::int32_t depth, runtime::Extended length, runtime::Extended factor)
{
    RecordingSink sink;
    ProtocolWriter(sink, U'.').write(depth, length, factor);
    return sink.lines;
}

// The forward moves down the leftmost branch: the first lines of a deep protocol.
QStringList trunksDownTheFirstBranch(const QStringList &lines)
{
    QStringList trunks;
    for (const QString &line : lines) {
        if (!line.startsWith(u"VW "_s)) {
            if (line != u"DL 45"_s) {
                break;
            }
            continue;
        }
        trunks.append(line.mid(3));
    }
    return trunks;
}

} // namespace

class ProtocolWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWorkedExample();
    void writesNothingBelowDepthOne_data();
    void writesNothingBelowDepthOne();
    void writesTwoLinesAtDepthOne();
    void countsItsLines_data();
    void countsItsLines();
    void shortensTheTrunksLevelByLevel_data();
    void shortensTheTrunksLevelByLevel();
    void bringsTheTurtleBackToItsStart_data();
    void bringsTheTurtleBackToItsStart();
    void repeatsSubtreesWhereTheSinkCan_data();
    void repeatsSubtreesWhereTheSinkCan();
    void stopsAtAnOverflowAfterTheTurn_data();
    void stopsAtAnOverflowAfterTheTurn();
    void letsAnUnderflowPass();
    void stopsWhenTheSinkIsFull();
    void stopsAtTheStackLimitWithoutACrash();
    void takesThousandsOfLevelsOnTheDefaultStack();
};

void ProtocolWriterTest::writesTheWorkedExample()
{
    QCOMPARE(protocol(3, number("30"), number("0.5")), workedExample());
}

void ProtocolWriterTest::writesNothingBelowDepthOne_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

void ProtocolWriterTest::writesNothingBelowDepthOne()
{
    QFETCH(int, depth);
    QCOMPARE(protocol(depth, number("30"), number("1")), QStringList());
}

void ProtocolWriterTest::writesTwoLinesAtDepthOne()
{
    QCOMPARE(protocol(1, number("30"), number("1")), (QStringList{u"VW 30"_s, u"RW 30"_s}));
}

void ProtocolWriterTest::countsItsLines_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("lines");
    for (int depth = 1; depth <= 12; ++depth) {
        QTest::addRow("depth %d", depth) << depth << 7 * (1 << (depth - 1)) - 5;
    }
}

void ProtocolWriterTest::countsItsLines()
{
    QFETCH(int, depth);
    QFETCH(int, lines);
    QCOMPARE(protocol(depth, number("30"), number("1")).size(), lines);
    QCOMPARE(ProtocolWriter::lineCount(depth), std::uint64_t(lines));
}

void ProtocolWriterTest::shortensTheTrunksLevelByLevel_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("trunks");

    QTest::newRow("halving") << 8 << "0.5"
                             << "30 15 8 4 2 1 0 0";
    QTest::newRow("growing") << 12 << "1.5"
                             << "30 45 68 101 152 228 342 513 769 1.15E3 1.73E3 2.59E3";
    QTest::newRow("0.3") << 5 << "0.3"
                         << "30 9 3 1 0";
    QTest::newRow("factor zero") << 4 << "0"
                                 << "30 0 0 0";
    QTest::newRow("factor one") << 4 << "1"
                                << "30 30 30 30";
}

void ProtocolWriterTest::shortensTheTrunksLevelByLevel()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);
    QFETCH(QString, trunks);

    QCOMPARE(trunksDownTheFirstBranch(protocol(depth, number("30"), number(factor))).join(u' '),
             trunks);
}

void ProtocolWriterTest::bringsTheTurtleBackToItsStart_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("trunk"); // the text of the first and the last line's length

    QTest::newRow("halving") << 6 << "30"
                             << "0.5"
                             << "30";
    QTest::newRow("growing past 1000") << 12 << "30"
                                       << "1.5"
                                       << "30";
    QTest::newRow("negative start") << 5 << "-7.5"
                                    << "0.7"
                                    << "-8";
    QTest::newRow("factor zero") << 5 << "30"
                                 << "0"
                                 << "30";
    QTest::newRow("negative factor") << 5 << "30"
                                     << "-1.3"
                                     << "30";
}

void ProtocolWriterTest::bringsTheTurtleBackToItsStart()
{
    QFETCH(int, depth);
    QFETCH(QString, length);
    QFETCH(QString, factor);
    QFETCH(QString, trunk);

    const QStringList lines = protocol(depth, number(length), number(factor));
    QCOMPARE(lines.size(), 7 * (1 << (depth - 1)) - 5);
    QVERIFY(bringsTheTurtleBack(lines));
    QCOMPARE(lines.first(), u"VW "_s + trunk);
    QCOMPARE(lines.last(), u"RW "_s + trunk);
}

void ProtocolWriterTest::repeatsSubtreesWhereTheSinkCan_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");

    QTest::newRow("depth 1") << 1 << "0.5";
    QTest::newRow("depth 2") << 2 << "0.5";
    QTest::newRow("depth 9 halving") << 9 << "0.5";
    QTest::newRow("depth 12 growing") << 12 << "1.5";
}

void ProtocolWriterTest::repeatsSubtreesWhereTheSinkCan()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);

    RepeatingSink sink;
    ProtocolWriter(sink, U'.').write(depth, number("30"), number(factor));
    QCOMPARE(sink.lines, protocol(depth, number("30"), number(factor)));
    QCOMPARE(sink.repeats, depth - 1); // the second subtree of every call on the first descent
}

void ProtocolWriterTest::stopsAtAnOverflowAfterTheTurn_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QStringList>("linesBefore");

    QTest::newRow("first branch") << 2 << "30"
                                  << "1e4931" << QStringList{"VW 30", "DL 45"};
    QTest::newRow("second level") << 5 << "1e4000"
                                  << "1e500"
                                  << QStringList{"VW 1E4000", "DL 45", "VW 1E4500", "DL 45"};
}

void ProtocolWriterTest::stopsAtAnOverflowAfterTheTurn()
{
    QFETCH(int, depth);
    QFETCH(QString, length);
    QFETCH(QString, factor);
    QFETCH(QStringList, linesBefore);

    RecordingSink sink;
    QCOMPARE(thrownMessage<runtime::EOverflow>(
                 [&] { ProtocolWriter(sink, U'.').write(depth, number(length), number(factor)); }),
             u"Überlauf bei Gleitkomma-Operation"_s);
    QCOMPARE(sink.lines, linesBefore);
}

void ProtocolWriterTest::letsAnUnderflowPass()
{
    const QStringList lines = protocol(3, number("1e-4940"), number("1e-10"));
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines.filter(u"W "_s), lines.filter(u"W 0"_s));
}

void ProtocolWriterTest::stopsWhenTheSinkIsFull()
{
    RecordingSink sink(10);
    QVERIFY_THROWS_EXCEPTION(runtime::EOutOfResources,
                             ProtocolWriter(sink, U'.').write(4, number("30"), number("0.5")));
    QCOMPARE(sink.lines, protocol(4, number("30"), number("0.5")).first(10));
}

void ProtocolWriterTest::stopsAtTheStackLimitWithoutACrash()
{
    RecordingSink sink;
    QCOMPARE(thrownMessage<runtime::EStackOverflow>([&] {
                 ProtocolWriter(sink, U'.', runtime::StackGuard(256 * 1024))
                     .write(std::numeric_limits<std::int32_t>::max(), number("30"), number("0.5"));
             }),
             u"Stapelüberlauf"_s);
    // Stopped during the first descent: a forward move and a left turn a level.
    QCOMPARE_GT(sink.lines.size(), 20);
    QCOMPARE(sink.lines.size() % 2, 0);
    for (qsizetype i = 0; i < sink.lines.size(); i += 2) {
        QCOMPARE(sink.lines[i].left(3), u"VW "_s);
        QCOMPARE(sink.lines[i + 1], u"DL 45"_s);
    }
}

void ProtocolWriterTest::takesThousandsOfLevelsOnTheDefaultStack()
{
    // A text area of 64 KB fills after about 5,000 levels of the first descent; the stack
    // must not give out before that.
    constexpr int kLevels = 6000;
    RecordingSink sink(2 * kLevels);
    QVERIFY_THROWS_EXCEPTION(
        runtime::EOutOfResources,
        ProtocolWriter(sink, U'.').write(kLevels + 1, number("30"), number("1")));
    QCOMPARE(sink.lines.size(), 2 * kLevels);
}

QTEST_APPLESS_MAIN(ProtocolWriterTest)
#include "ProtocolWriterTest.moc"
