// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolLines.h"
#include "drawing/ProtocolReader.h"

#include "runtime/Exception.h"

#include <QTest>

#include <csignal>
#include <thread>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using drawing::ProtocolLines;
using drawing::TurtleCommand;

// Checks how a protocol is cut into lines, from memory and from a pipe, and how the reader turns
// those lines into commands. The line tests collect what the cutter hands out until the end or a
// refusal, whose text joins the list as a last entry, so one comparison covers both. Memory is the
// reference: its rows are held against written-out lists, and the pipe is then held against
// memory. Pipe input comes from a feeder thread, which ends once everything is written or the read
// end is closed.
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

// The lines of `lines` until the end, or until the refusal, whose message is the last entry.
QList<QByteArray> linesOf(ProtocolLines &lines)
{
    // The end is told by a null data pointer, not by a size of 0, since an empty line is an entry
    // of its own: "\n" must give one empty line.
    QList<QByteArray> found;
    try {
        for (std::string_view line = lines.next(); line.data() != nullptr; line = lines.next()) {
            found.append(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
            // Line numbers count from 1, so after each append the number equals the size of the
            // list. A mismatch leaves an entry no row expects, and the comparison fails.
            if (lines.number() != static_cast<std::uint64_t>(found.size())) {
                found.append("wrong number");
                break;
            }
        }
    } catch (const runtime::Exception &error) {
        found.append(error.message().toUtf8());
    }
    return found;
}

// The commands the reader finds in `protocol`, each written as a line: "RW 10".
QStringList commandsOf(const QByteArray &protocol)
{
    drawing::ProtocolReader reader(QByteArrayView(protocol), U'.');
    QStringList commands;
    while (const TurtleCommand *command = reader.next()) {
        // Indexed by the numeric value of the command's kind, so the order here has to follow that
        // enumeration.
        static const QString names[] = {u"VW"_s, u"RW"_s, u"DL"_s, u"DR"_s};
        // Fifteen significant digits keep 12345678901.125 and 12345678901.126 apart; with the
        // default six both would read 1.23457e+10.
        commands.append(names[static_cast<int>(command->kind())] + u' ' +
                        QString::number(static_cast<double>(command->amount()), 'g', 15));
    }
    return commands;
}

// A pipe whose other end is fed by a thread, `step` bytes a write, until all is written or
// the reader is gone.
class FedPipe
{
public:
    FedPipe(QByteArray bytes, qsizetype step, bool endless = false)
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        readEnd = ends[0];
        writeEnd_ = ends[1];
        // Started last, because the thread uses writeEnd_ through `this`. It owns its bytes, but
        // the object itself has to stay in place until the join.
        feeder_ = std::thread([this, bytes = std::move(bytes), step, endless] {
            feed(bytes, step, endless);
            ::close(writeEnd_); // the end of the input
        });
    }
    ~FedPipe()
    {
        ::close(readEnd);
        // The read end is closed before this join: a feeder blocked on a full pipe, or an endless
        // one, returns only when its write fails.
        feeder_.join();
    }
    // The reader is done: the feeder's next write fails.
    void closeReadEnd()
    {
        ::close(readEnd);
        // Keeps the destructor from closing the same number again, which by then could belong to
        // another descriptor.
        readEnd = -1;
    }

    int readEnd = -1;

private:
    // Needs a step above 0, and bytes that are not empty when endless, or the loops would not end.
    // The last write takes what is left: 10 bytes in steps of 3 go out as 3, 3, 3 and 1.
    void feed(const QByteArray &bytes, qsizetype step, bool endless) const
    {
        do {
            for (qsizetype at = 0; at < bytes.size(); at += step) {
                const auto size = static_cast<std::size_t>(std::min(step, bytes.size() - at));
                if (::write(writeEnd_, bytes.constData() + at, size) < 0) {
                    return;
                }
            }
        } while (endless);
    }

    int writeEnd_ = -1;
    std::thread feeder_;
};

const QByteArray kTooLong = "Zeile 1 ist kein Turtle-Befehl: '"_ba;

} // namespace

// Qt Test runs initTestCase first and then the other slots; a slot ending in _data fills the table
// for the test of the same name, which runs once per row.
class ProtocolLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutsAProtocolIntoLines_data();
    void cutsAProtocolIntoLines();
    void readsThePipeAsTheMemory_data();
    void readsThePipeAsTheMemory();
    void refusesAnEndlessLineAtOnce();
    void refusesAClosedDescriptor();
    void readsEachDifferentLineAsItsOwn_data();
    void readsEachDifferentLineAsItsOwn();
};

// A feeder whose reader is gone gets an error, not the signal.
void ProtocolLinesTest::initTestCase()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void ProtocolLinesTest::cutsAProtocolIntoLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::uint64_t>("longestProtocol");
    QTest::addColumn<QList<QByteArray>>("lines");

    // A limit that no row using it can reach.
    const std::uint64_t any = UINT64_MAX;
    QTest::newRow("line feeds end lines")
        << "VW 1\nDL 45\n"_ba << any << QList<QByteArray>{"VW 1", "DL 45"};
    QTest::newRow("CR LF as well")
        << "VW 1\r\nDL 45\r\n"_ba << any << QList<QByteArray>{"VW 1", "DL 45"};
    QTest::newRow("a last line without its end")
        << "VW 1\nDL 45"_ba << any << QList<QByteArray>{"VW 1", "DL 45"};
    // The CR goes even though no line feed follows it.
    QTest::newRow("a last line ending in CR") << "VW 1\r"_ba << any << QList<QByteArray>{"VW 1"};
    QTest::newRow("nothing") << QByteArray() << any << QList<QByteArray>{};
    QTest::newRow("one line end: one empty line") << "\n"_ba << any << QList<QByteArray>{""};
    QTest::newRow("empty lines are lines")
        << "a\n\n\r\nb"_ba << any << QList<QByteArray>{"a", "", "", "b"};
    QTest::newRow("a CR inside a line stays") << "VW\r1\n"_ba << any << QList<QByteArray>{"VW\r1"};
    QTest::newRow("only one CR belongs to the line end")
        << "x\r\r\n"_ba << any << QList<QByteArray>{"x\r"};
    QTest::newRow("a line of 9 bytes and longer ones")
        << "VW 123456\nVW 1234567890123456\nVW 12345678901234567890\n"_ba << any
        << QList<QByteArray>{"VW 123456", "VW 1234567890123456", "VW 12345678901234567890"};
    // 510 bytes and still accepted: the limit counts characters, not bytes.
    QTest::newRow("255 characters of two bytes")
        << QString(255, u'ä').toUtf8() + '\n'
        << any << QList<QByteArray>{QString(255, u'ä').toUtf8()};
    // 256 bytes stand before the line feed, but the CR belongs to the line end and does not count
    // towards the 255.
    QTest::newRow("255 characters and a CR LF") << QByteArray(255, 'a') + "\r\n"
                                                << any << QList<QByteArray>{QByteArray(255, 'a')};
    QTest::newRow("256 characters")
        << "VW 1\n"_ba + QByteArray(256, 'a') << any
        << QList<QByteArray>{"VW 1",
                             "Zeile 2 ist kein Turtle-Befehl: '" + QByteArray(40, 'a') + "…'"};
    // Bytes that begin no character: the quote ends before the last three, where a character
    // could have begun.
    QTest::newRow("more bytes than 255 characters take")
        << QByteArray(1021, '\x80') + '\n'
        << any << QList<QByteArray>{kTooLong + "\\x80"_ba.repeated(37) + "…'"};
    QTest::newRow("as many lines as the limit")
        << "a\nb\n"_ba << std::uint64_t{2} << QList<QByteArray>{"a", "b"};
    // The two lines within the limit are still handed out; the refusal comes with the third.
    QTest::newRow("the line after the limit")
        << "a\nb\nc"_ba << std::uint64_t{2}
        << QList<QByteArray>{"a", "b",
                             "Das Protokoll ist für eine Animation zu lang: mehr als 2 Zeilen"};
    // Lines across the reads of a megabyte each.
    QByteArray many = QByteArray("VW 12345\n").repeated(150000);
    // 1,350,000 bytes in all. The first 2^20 hold 116,508 whole lines of 9 bytes and 4 bytes of
    // the next, so that line is split after "VW 1".
    QList<QByteArray> manyLines(150000, "VW 12345");
    QTest::newRow("lines across reads") << many << any << manyLines;
    // The long line begins three bytes before the 2^20 mark, which leaves "VW " on one side and
    // the digits on the other.
    QTest::newRow("a long line across reads")
        << QByteArray((1 << 20) - 3, '\n') + "VW 1234567890123456789\n"
        << any
        << QList<QByteArray>((1 << 20) - 3, "") + QList<QByteArray>{"VW 1234567890123456789"};
}

void ProtocolLinesTest::cutsAProtocolIntoLines()
{
    QFETCH(QByteArray, text);
    QFETCH(std::uint64_t, longestProtocol);
    QFETCH(QList<QByteArray>, lines);
    ProtocolLines cut(text, longestProtocol);
    QCOMPARE(linesOf(cut), lines);
}

// A pipe that gives a few bytes at a time has lines begun in one read and ended in another.
void ProtocolLinesTest::readsThePipeAsTheMemory_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("step");
    // Mixes both line ends, a line of 22 bytes and a last line without an end.
    const QByteArray protocol = "VW 30\r\nDL 45\nVW 15\nVW 1234567890123456789\nRW 30"_ba;
    QTest::newRow("a byte a write") << protocol << qsizetype{1};
    QTest::newRow("three bytes a write") << protocol << qsizetype{3};
    QTest::newRow("a line too long, a byte a write")
        << "VW 1\n"_ba + QByteArray(300, 'a') + "\nVW 2\n"
        << qsizetype{1};
    // An ä takes two bytes, so the first write of three ends inside the second one. The first line
    // is just short enough, the second one character too long.
    QTest::newRow("characters cut between writes")
        << QString(255, u'ä').toUtf8() + "\n" + QString(256, u'ä').toUtf8() << qsizetype{3};
}

void ProtocolLinesTest::readsThePipeAsTheMemory()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, step);
    ProtocolLines inMemory(text);
    const QList<QByteArray> expected = linesOf(inMemory);
    FedPipe pipe(text, step);
    ProtocolLines fromPipe(pipe.readEnd);
    const QList<QByteArray> found = linesOf(fromPipe);
    // After a refusal the feeder may still have bytes to write; closing the read end lets it
    // finish.
    pipe.closeReadEnd();
    QCOMPARE(found, expected);
}

// Memory stays bounded: a line without end is refused once it is too long, while more keeps
// coming.
void ProtocolLinesTest::refusesAnEndlessLineAtOnce()
{
    // This feeder never ends its input, so a reader that waited for a line end would not return
    // from next().
    FedPipe pipe(QByteArray(4096, 'a'), 4096, true);
    ProtocolLines lines(pipe.readEnd);
    QVERIFY_THROWS_EXCEPTION(runtime::Exception, lines.next());
    pipe.closeReadEnd();
}

void ProtocolLinesTest::refusesAClosedDescriptor()
{
    // Opened and closed again only to get a number that was a descriptor and is none now.
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    ::close(ends[0]);
    ::close(ends[1]);
    try {
        // The refusal has to come from the construction itself: the next statement fails the test
        // without asking for a line.
        ProtocolLines lines(ends[0]);
        QFAIL("a closed descriptor was taken");
    } catch (const runtime::Exception &error) {
        QCOMPARE(error.message(), u"Die Eingabe kann nicht gelesen werden"_s);
    }
}

void ProtocolLinesTest::readsEachDifferentLineAsItsOwn_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("lines that differ in their first byte")
        << "VW 10\nRW 10\nDL 10\nDR 10\n"_ba
        << QStringList{u"VW 10"_s, u"RW 10"_s, u"DL 10"_s, u"DR 10"_s};
    // "VW 1" is the beginning of both lines before it, and "VW 12" comes back after it, so a
    // mix-up in either direction would show.
    QTest::newRow("in their last byte, or in their length")
        << "VW 11\nVW 12\nVW 1\nVW 12\n"_ba
        << QStringList{u"VW 11"_s, u"VW 12"_s, u"VW 1"_s, u"VW 12"_s};
    QTest::newRow("lines of eight bytes and of nine")
        << "VW 12345\nVW 12346\nVW 1234.5\nVW 1234.6\n"_ba
        << QStringList{u"VW 12345"_s, u"VW 12346"_s, u"VW 1234.5"_s, u"VW 1234.6"_s};
    QTest::newRow("lines of sixteen bytes")
        << "VW 1234567890.12\nVW 1234567890.13\nRW 1234567890.12\n"_ba
        << QStringList{u"VW 1234567890.12"_s, u"VW 1234567890.13"_s, u"RW 1234567890.12"_s};
    // Each line has 18 bytes, and the first two differ only in the last one.
    QTest::newRow("longer lines, each read anew")
        << "VW 12345678901.125\nVW 12345678901.126\nVW 12345678901.125\n"_ba
        << QStringList{u"VW 12345678901.125"_s, u"VW 12345678901.126"_s, u"VW 12345678901.125"_s};
}

// A line is known again by all its bytes, on every processor whatever its byte order.
void ProtocolLinesTest::readsEachDifferentLineAsItsOwn()
{
    QFETCH(QByteArray, protocol);
    QFETCH(QStringList, commands);
    QCOMPARE(commandsOf(protocol), commands);
}

QTEST_APPLESS_MAIN(ProtocolLinesTest)
#include "ProtocolLinesTest.moc"
