// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WorkedExample.h"

#include "runtime/DecimalText.h"
#include "runtime/ProtocolWriter.h"

#include "common/HeldTool.h"
#include "common/SvgSegments.h"
#include "common/ToolRun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts the tool with `arguments` in the locale `locale` and waits for it to end.
ToolRun runTool(const QStringList &arguments, const QString &locale = u"C"_s,
                const QString &outputFile = QString(), const QByteArray &input = QByteArray())
{
    ToolCall call;
    call.locale = locale;
    call.outputFile = outputFile;
    call.input = input;
    call.arguments = arguments;
    // The arguments travel as "$@", so the shell neither splits nor expands them: an empty
    // separator, a blank or a line feed arrives as one argument. exec puts the tool in the shell's
    // place, so the exit status is the tool's own.
    return runToolScript(u"exec \"$0\" \"$@\""_s, call);
}

// Runs the tool through /bin/sh with the limits `limits` ("ulimit -s 100", ...) and the
// arguments `arguments`, which the shell expands: "$(printf '\\351')" is a byte that is
// no UTF-8.
ToolRun runLimited(const QString &limits, const QString &arguments, const QString &outputFile = {})
{
    // The locale stays at ToolCall's default here; callers that need a particular one go through
    // runTool.
    ToolCall call;
    call.outputFile = outputFile;
    // `limits` runs in the shell before exec, and the tool inherits what it sets: resource limits
    // and ignored signals survive exec. `arguments` is pasted in unquoted, so "1 -h" becomes two
    // arguments. Callers without a limit pass ":", the shell command that does nothing.
    return runToolScript(limits + u"; exec \"$0\" "_s + arguments, call);
}

// The lines the tool writes for `depth`, `length` and `factor` (separator: point).
QByteArray expectedProtocol(int depth, const QString &length, const QString &factor)
{
    // Gathers the lines as one byte string and ends each with the line feed that the tool's output
    // has too, so that the two can be compared byte for byte.
    class Collector : public runtime::LineSink
    {
    public:
        void add(const runtime::ProtocolLine &line) override
        {
            text += line.utf8;
            text += '\n';
        }
        QByteArray text;
    } expected;
    // The expected text is made in the test's own process by the same writer classes, without the
    // tool's argument reading and output. The separator here is the point, so callers write 0.9
    // and not 0,9.
    runtime::ProtocolWriter(expected, U'.')
        .write(depth, runtime::textToFloat(length, U'.'), runtime::textToFloat(factor, U'.'));
    return expected.text;
}

const QString kWorkedExample = QString::fromUtf8(workedExampleText());

// Wrong calls print this on stderr after their message, and the help starts with it on stdout.
// Both tests compare it literally, so a change to the tool's usage text has to be made here as
// well.
const QString kUsage = u"Aufruf: baumprotokoll-cli [--decimal-separator ZEICHEN]\n"
                       u"            [--svg [--animate SEKUNDEN]] TIEFE STARTLÄNGE FAKTOR\n"
                       u"        baumprotokoll-cli [--decimal-separator ZEICHEN]\n"
                       u"            --svg [--animate SEKUNDEN] -\n"_s;

} // namespace

// Black-box tests: they start the built tool as a process of its own and judge it by stdout,
// stderr and exit code. The expected codes are 0 for success, 1 for unreadable lengths or factors
// and for failures while working, and 2 for wrong calls, which also print the usage. The class has
// no fields, so the slots do not depend on each other's order. Slots ending in _data supply the
// rows of the slot they are named after.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void writesProtocols_data();
    void writesProtocols();
    void refusesWrongCalls_data();
    void refusesWrongCalls();
    void refusesArgumentsThatAreNoUtf8();
    void showsHelp_data();
    void showsHelp();
    void writesLargeProtocolsLineForLine();
    void drawsProtocols_data();
    void drawsProtocols();
    void reportsAFullDevice();
    void endsQuietlyWhenTheReaderStops();
    void stopsAtTheStackLimit();
    void worksOnASmallStack_data();
    void worksOnASmallStack();
    void keepsWhatAFullFileTook();
    void keepsWhatOthersWrote_data();
    void keepsWhatOthersWrote();
    void quotesLongInputShortened_data();
    void quotesLongInputShortened();
    void reportsOutOfMemory();
};

void CliTest::writesProtocols_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // The option has to win over the locale: German text uses a comma, yet 0.5 is read here with a
    // point.
    QTest::newRow("worked example") << QStringList{"--decimal-separator", ".", "3", "30", "0.5"}
                                    << "de_DE.UTF-8" << kWorkedExample << "" << 0;
    QTest::newRow("C locale") << QStringList{"3", "30", "0.5"} << "C" << kWorkedExample << "" << 0;
    // Without the option the locale decides, for reading and for writing. 1234,5 comes back as
    // 1,23E3, that is with three significant digits.
    QTest::newRow("German locale") << QStringList{"1", "1234,5", "1"} << "de_DE.UTF-8"
                                   << "VW 1,23E3\nRW 1,23E3\n"
                                   << "" << 0;
    // 2,5 becomes 3: a half is rounded away from zero. Rounding halves to the even neighbour would
    // give 2.
    QTest::newRow("separator given with =")
        << QStringList{"--decimal-separator=,", "1", "2,5", "1"} << "C"
        << "VW 3\nRW 3\n"
        << "" << 0;
    // U+066B takes two bytes in UTF-8 but counts as one character, and it shows up in the output
    // as well.
    QTest::newRow("Arabic decimal separator")
        << QStringList{"--decimal-separator", "\u066B", "1", "1234\u066B5", "1"} << "C"
        << u"VW 1\u066B23E3\nRW 1\u066B23E3\n"_s << "" << 0;
    QTest::newRow("semicolon as separator")
        << QStringList{"--decimal-separator", ";", "1", "1234;5", "1"} << "C"
        << "VW 1;23E3\nRW 1;23E3\n"
        << "" << 0;
    // An argument that starts with a minus and a digit is a value, not an unknown option, even
    // without the "--" of the next row.
    QTest::newRow("negative length") << QStringList{"1", "-7.5", "1"} << "C"
                                     << "VW -8\nRW -8\n"
                                     << "" << 0;
    QTest::newRow("after --") << QStringList{"--", "1", "-7.5", "1"} << "C"
                              << "VW -8\nRW -8\n"
                              << "" << 0;
    QTest::newRow("depth zero") << QStringList{"0", "30", "1"} << "C"
                                << ""
                                << "" << 0;
    // "$2" is depth 2. The trunk is followed by a left and a right branch, and the turns 45 left,
    // 90 right and 45 left add up to zero, so the final RW 30 runs back along the trunk.
    QTest::newRow("hexadecimal depth") << QStringList{"$2", "30", "1"} << "C"
                                       << "VW 30\nDL 45\nVW 30\nRW 30\nDR 90\nVW 30\nRW 30\n"
                                          "DL 45\nRW 30\n"
                                       << "" << 0;
    // An unreadable number ends with 1 and without the usage text, unlike the wrong calls below,
    // which end with 2.
    QTest::newRow("not a number") << QStringList{"1", "abc", "1"} << "C"
                                  << "" << u"'abc' ist kein gültiger Gleitkommawert.\n"_s << 1;
    // Depth 0 writes no line and does not use the factor, but the factor is still checked.
    QTest::newRow("bad factor at depth zero")
        << QStringList{"0", "30", "x"} << "C"
        << "" << u"'x' ist kein gültiger Gleitkommawert.\n"_s << 1;
    // The factor itself can be read; the first branch would be 30 * 1e4931 = 3e4932 long, past the
    // roughly 1.19e4932 that a float with a 15-bit exponent can hold. The two lines written before
    // that product stay in the output.
    QTest::newRow("overflow") << QStringList{"2", "30", "1e4931"} << "C"
                              << "VW 30\nDL 45\n"
                              << u"Überlauf bei Gleitkomma-Operation.\n"_s << 1;
}

void CliTest::writesProtocols()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    const ToolRun run = runTool(arguments, locale);
    // QCOMPARE leaves the test at the first mismatch. With stderr compared first, an unexpected
    // message from the tool is shown rather than just the output that is missing because of it.
    QCOMPARE(run.err, err);
    QCOMPARE(run.outText(), out);
    QCOMPARE(run.exitCode, exitCode);
}

// The messages stand here without their final period; refusesWrongCalls() adds it together with
// the usage text.
void CliTest::refusesWrongCalls_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no arguments") << QStringList{}
                                  << u"Falsche Anzahl von Argumenten: erwartet werden TIEFE, "
                                     u"STARTLÄNGE und FAKTOR, oder mit --svg ein -"_s;
    QTest::newRow("too many") << QStringList{"1", "2", "3", "4"}
                              << u"Falsche Anzahl von Argumenten: erwartet werden TIEFE, "
                                 u"STARTLÄNGE und FAKTOR, oder mit --svg ein -"_s;
    // The name begins with that of the real option --svg, so this row fails if options are matched
    // by prefix.
    QTest::newRow("unknown option")
        << QStringList{"--svgx", "1", "2", "3"} << u"Unbekannte Option '--svgx'"_s;
    QTest::newRow("two-character separator")
        << QStringList{"--decimal-separator", "ab", "1", "2", "3"}
        << u"Das Dezimaltrennzeichen 'ab' muss genau ein Zeichen sein"_s;
    QTest::newRow("empty separator") << QStringList{"--decimal-separator=", "1", "2", "3"}
                                     << u"Das Dezimaltrennzeichen '' muss genau ein Zeichen sein"_s;
    // A separator that could be read as part of a number or of the line is refused.
    const QString notAllowed = u"Das Dezimaltrennzeichen '%1' ist nicht erlaubt: erlaubt ist "
                               u"ein sichtbares Zeichen wie . oder , außer den Ziffern, + und "
                               u"-, E und e"_s;
    // Only punctuation separates; blanks and invisible characters are named by their
    // escapes, so that the message shows what was refused.
    const QList<std::pair<QString, QString>> refused{{u"5"_s, u"5"_s},
                                                     {u"+"_s, u"+"_s},
                                                     {u"-"_s, u"-"_s},
                                                     {u"E"_s, u"E"_s},
                                                     {u"e"_s, u"e"_s},
                                                     {u" "_s, u"\\x20"_s},
                                                     {u"\u00A0"_s, u"\\u00A0"_s},
                                                     {u"\u200B"_s, u"\\u200B"_s},
                                                     {u"\u2212"_s, u"\u2212"_s},
                                                     {u"\uFF0B"_s, u"\uFF0B"_s},
                                                     {u"\u207A"_s, u"\u207A"_s},
                                                     {u"\uFF45"_s, u"\uFF45"_s},
                                                     {u"\u2091"_s, u"\u2091"_s},
                                                     {u"\u2010"_s, u"\u2010"_s},
                                                     {u"\u2043"_s, u"\u2043"_s},
                                                     {u"$"_s, u"$"_s},
                                                     {u"a"_s, u"a"_s}};
    // The row is named by code point, such as "separator U+0020", because a blank or an invisible
    // character could not be told apart in the test log. The length 1234 contains no separator, so
    // the refusal comes from the option's value alone.
    for (const auto &[separator, shown] : refused) {
        QTest::addRow("separator U+%04X", separator.toUcs4().first())
            << QStringList{u"--decimal-separator"_s, separator, u"1"_s, u"1234"_s, u"1"_s}
            << notAllowed.arg(shown);
    }
    QTest::newRow("separator line feed")
        << QStringList{"--decimal-separator", "\n", "1", "2", "3"} << notAllowed.arg(u"\\x0A"_s);
    QTest::newRow("separator escape")
        << QStringList{"--decimal-separator=\x1B", "1", "2", "3"} << notAllowed.arg(u"\\x1B"_s);
    // ESC [2J clears the screen of a terminal, so the message must contain the escape's name and
    // not the byte itself.
    QTest::newRow("unknown option shown safely")
        << QStringList{"--\x1B[2J", "1", "2", "3"} << u"Unbekannte Option '--\\x1B[2J'"_s;
    // Three values are present, so the count is right; the option at the end is what lacks its
    // value.
    QTest::newRow("separator missing") << QStringList{"1", "2", "3", "--decimal-separator"}
                                       << u"Die Option '--decimal-separator' braucht einen Wert"_s;
    // One trailing blank makes the depth unreadable. A bad depth counts as a wrong call with exit
    // code 2, while a bad length or factor ends with 1.
    QTest::newRow("unreadable depth")
        << QStringList{"7 ", "30", "1"} << u"'7 ' ist keine gültige Tiefe"_s;
    QTest::newRow("version with a value")
        << QStringList{"--version", "extra"}
        << u"--version braucht keinen Wert: 'extra' ist zu viel"_s;
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds. The largest value that
    // fits, 2147483647, is accepted as a depth in stopsAtTheStackLimit().
    QTest::newRow("depth beyond 32 bits")
        << QStringList{"2147483648", "30", "1"} << u"'2147483648' ist keine gültige Tiefe"_s;
}

void CliTest::refusesWrongCalls()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const ToolRun run = runTool(arguments);
    QCOMPARE(run.err, message + u".\n"_s + kUsage);
    QCOMPARE(run.outText(), QString());
    QCOMPARE(run.exitCode, 2);
}

void CliTest::refusesArgumentsThatAreNoUtf8()
{
    // A Latin-1 "é" matched any invalid byte once it had become U+FFFD.
    const ToolRun run =
        runLimited(u":"_s, u"--decimal-separator \"$(printf '\\351')\" 1 1234\"$(printf "
                           u"'\\377')\"5 1"_s);
    // Octal 351 is the byte 0xE9. The length that follows holds the invalid byte 0xFF, but the
    // message names the first bad argument. The shell's printf makes these bytes because a QString
    // argument would be encoded as valid UTF-8.
    QCOMPARE(run.err, u"Das Argument '\\xE9' ist kein gültiger UTF-8-Text.\n"_s + kUsage);
    QCOMPARE(run.outText(), QString());
    QCOMPARE(run.exitCode, 2);
}

void CliTest::showsHelp_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << "--help";
    QTest::newRow("short") << "-h";
    // Help takes precedence over the wrong number of values.
    QTest::newRow("among values") << "1 -h";
}

void CliTest::showsHelp()
{
    QFETCH(QString, option);
    const ToolRun run = runLimited(u":"_s, option);
    // The same usage text goes to stdout here and the exit code is 0, since help that was asked
    // for is no error.
    QVERIFY(run.outText().startsWith(kUsage + u"\nSchreibt das Turtle-Protokoll"_s));
    QVERIFY(run.outText().contains(u"-h, --help"_s));
    for (const QString &line : run.outText().split(u'\n')) {
        QVERIFY2(line.size() <= 80, qPrintable(line)); // a terminal's width
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

// Deep protocols cross many flushes of the tool's buffer, and most subtrees are copies of
// ones still in it: the bytes must be those of the writer, line by line.
void CliTest::writesLargeProtocolsLineForLine()
{
    // A protocol of depth n has 7 * 2^(n-1) - 5 lines: two subtrees and five lines of its own.
    // Depth 3 gives 23 lines, depth 17 gives 458747. With the factor 0.9 the branch length differs
    // from level to level, from 30 down to about 5.6.
    const QByteArray expected = expectedProtocol(17, u"30"_s, u"0.9"_s);
    QProcess process;
    process.start(u"" BAUM_CLI ""_s, {u"17"_s, u"30"_s, u"0.9"_s});
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray written = process.readAllStandardOutput();
    QCOMPARE(written.size(), expected.size());
    // Line by line, so that a difference shows its line number and both lines.
    QCOMPARE(written.split('\n'), expected.split('\n'));
}

// A segment is "x1 y1 x2 y2" in picture coordinates, where up is negative y. drawsProtocols()
// sorts the drawn segments but not the expected ones, so a list here must already be in string
// order: "-10..." before "0 ..." before "10...".
void CliTest::drawsProtocols_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // The worked example of depth 3: the trunk, then 45 degrees left and right, the last
    // branches level and upright; "VW 8" moves 8 though 7.5 was meant.
    const QStringList depth3{
        "-10.60660172 -40.60660172 -10.60660172 -48.60660172",
        "-10.60660172 -40.60660172 -18.60660172 -40.60660172",
        "0 -30 -10.60660172 -40.60660172",
        "0 -30 10.60660172 -40.60660172",
        "0 0 0 -30",
        "10.60660172 -40.60660172 10.60660172 -48.60660172",
        "10.60660172 -40.60660172 18.60660172 -40.60660172",
    };
    QTest::newRow("worked example")
        << QStringList{"--svg", "3", "30", "0.5"} << QByteArray() << depth3 << "" << 0;
    // The input is the protocol of the row above, so values and text must lead to the same
    // picture. A carriage return before the line feed belongs to the line end.
    QTest::newRow("the same read back, CR LF")
        << QStringList{"--svg", "-"}
        << QByteArray("VW 30\r\nDL 45\r\nVW 15\r\nDL 45\r\nVW 8\r\nRW 8\r\nDR 90\r\nVW 8\r\n"
                      "RW 8\r\nDL 45\r\nRW 15\r\nDR 90\r\nVW 15\r\nDL 45\r\nVW 8\r\nRW 8\r\n"
                      "DR 90\r\nVW 8\r\nRW 8\r\nDL 45\r\nRW 15\r\nDL 45\r\nRW 30\r\n")
        << depth3 << "" << 0;
    // 1,15E3 is drawn as 1150 and 2,5 as 2.5: lengths from the input are not rounded to whole
    // numbers.
    QTest::newRow("lengths as written, with a comma")
        << QStringList{"--decimal-separator", ",", "--svg", "-"}
        << QByteArray("VW 1,15E3\nDR 90\nVW 2,5\nRW 2,5\nDL 90\nRW 1,15E3\n")
        << QStringList{"0 -1150 2.5 -1150", "0 0 0 -1150"} << "" << 0;
    // An open path is drawn all the same: the warning goes to stderr, and the exit code stays 0.
    QTest::newRow("not back at start")
        << QStringList{"--svg", "-"} << QByteArray("VW 10\nDL 90\nVW 10\n")
        << QStringList{"0 -10 -10 -10", "0 0 0 -10"}
        << u"Warnung: Das Protokoll bringt die Schildkröte nicht an ihren Anfang zurück.\n"_s << 0;
    QTest::newRow("no command") << QStringList{"--svg", "-"} << QByteArray("VW 10\nXX 3\n")
                                << QStringList() << u"Zeile 2 ist kein Turtle-Befehl: 'XX 3'.\n"_s
                                << 1;
    QTest::newRow("empty line") << QStringList{"--svg", "-"} << QByteArray("VW 10\n\nRW 10\n")
                                << QStringList() << u"Zeile 2 ist kein Turtle-Befehl: ''.\n"_s << 1;
    // Input is quoted visibly: a terminal is never sent its control characters, and no NUL
    // cuts the message.
    QTest::newRow("NUL") << QStringList{"--svg", "-"} << QByteArray("VW 1\nVW \0x\n", 10)
                         << QStringList() << u"Zeile 2 ist kein Turtle-Befehl: 'VW \\x00x'.\n"_s
                         << 1;
    QTest::newRow("escape sequence")
        << QStringList{"--svg", "-"} << QByteArray("VW \x1B]0;x\x07\n") << QStringList()
        << u"Zeile 1 ist kein Turtle-Befehl: 'VW \\x1B]0;x\\x07'.\n"_s << 1;
    // The literal is split after \xAE because a hexadecimal escape takes in all hex digits that
    // follow, here 54. Shown raw, U+202E would reverse the digits on a terminal, so that 54 looked
    // like 45.
    QTest::newRow("right-to-left override")
        << QStringList{"--svg", "-"}
        << QByteArray("DL \xE2\x80\xAE"
                      "54\n")
        << QStringList() << u"Zeile 1 ist kein Turtle-Befehl: 'DL \\u202E54'.\n"_s << 1;
    // The mark is not skipped but taken as part of the first line, which therefore is no command.
    QTest::newRow("byte order mark")
        << QStringList{"--svg", "-"} << QByteArray("\xEF\xBB\xBFVW 30\nRW 30\n") << QStringList()
        << u"Zeile 1 ist kein Turtle-Befehl: '\\uFEFFVW 30'.\n"_s << 1;
    // Input is UTF-8: a line that is not is no command.
    QTest::newRow("no UTF-8") << QStringList{"--svg", "-"}
                              << QByteArray("VW 1\xFF"
                                            "5\n")
                              << QStringList()
                              << u"Zeile 1 ist kein Turtle-Befehl: 'VW 1\\xFF5'.\n"_s << 1;
    // At depth 40 the tree has 2^40 - 1 branches. The bad factor has to be reported before any of
    // that work begins.
    QTest::newRow("numbers come first")
        << QStringList{"--svg", "40", "30", "x"} << QByteArray() << QStringList()
        << u"'x' ist kein gültiger Gleitkommawert.\n"_s << 1;
    // The same values leave two lines in the output when written as a protocol (see
    // writesProtocols_data); a picture is all or nothing.
    QTest::newRow("overflow draws nothing")
        << QStringList{"--svg", "2", "30", "1e4931"} << QByteArray() << QStringList()
        << u"Überlauf bei Gleitkomma-Operation.\n"_s << 1;
}

void CliTest::drawsProtocols()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, segments);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    const ToolRun run = runTool(arguments, u"C"_s, QString(), input);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QCOMPARE(run.outText(), QString()); // no broken picture
        return;
    }
    QVERIFY(run.outText().startsWith(u"<?xml"_s));
    QStringList drawn = svgSegments(run.outText());
    // The order in which the tool emits its segments is left free; only the set and the number of
    // them count.
    drawn.sort();
    QCOMPARE(drawn, segments);
}

void CliTest::reportsAFullDevice()
{
    // Writes to Linux's /dev/full fail as if the disk had no space left, so the failure needs no
    // full file system.
    const ToolRun run = runTool({u"3"_s, u"30"_s, u"0.5"_s}, u"C"_s, u"/dev/full"_s);
    QCOMPARE(run.err, u"Die Ausgabe kann nicht geschrieben werden.\n"_s);
    QCOMPARE(run.exitCode, 1);

    const ToolRun help = runTool({u"--help"_s}, u"C"_s, u"/dev/full"_s);
    QCOMPARE(help.exitCode, 1);
}

void CliTest::endsQuietlyWhenTheReaderStops()
{
    // Depth 40 would write for years; the tool must end as soon as head has its lines.
    QProcess shell;
    // The argument after the script becomes "$0", so the shell does not have to parse the tool's
    // path. A pipeline's status is that of its last command, so the exit code below is head's; the
    // tool's quiet end shows in the empty stderr.
    shell.start(u"/bin/sh"_s, {u"-c"_s, u"\"$0\" 40 30 0.5 | head -3"_s, u"" BAUM_CLI ""_s});
    QVERIFY(shell.waitForFinished(-1));
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("VW 30\nDL 45\nVW 15\n"));
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    QCOMPARE(shell.exitCode(), 0);
}

void CliTest::stopsAtTheStackLimit()
{
    // The factor 0.5 makes the length shrink towards zero, so no float overflow can end the
    // descent before the stack does.
    const ToolRun run = runTool({u"2147483647"_s, u"30"_s, u"0.5"_s});
    QVERIFY(!run.crashed);
    QCOMPARE(run.err, u"Stapelüberlauf.\n"_s);
    QCOMPARE(run.exitCode, 1);
    // On its way down each level writes its trunk and "DL 45" before it enters the left branch,
    // and the deepest level is not reached. The output is thus nothing but such pairs: an even
    // number of lines, half of them turns. More than 10000 lines mean more than 5000 levels.
    const QStringList lines = run.outText().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 10000);
    QCOMPARE(lines.size() % 2, 0);
    QCOMPARE(lines.filter(u"DL 45"_s).size(), lines.size() / 2);
}

void CliTest::worksOnASmallStack_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("depth 1") << "1 30 1"
                             << "VW 30\nRW 30\n"
                             << "" << 0;
    QTest::newRow("worked example") << "3 30 0.5" << kWorkedExample << "" << 0;
    // The out column stays empty because worksOnASmallStack() does not compare it for failing
    // rows: how many levels fit into the stack is not fixed.
    QTest::newRow("too deep") << "2147483647 30 1"
                              << "" << u"Stapelüberlauf.\n"_s << 1;
}

void CliTest::worksOnASmallStack()
{
    QFETCH(QString, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    const ToolRun run = runLimited(u"ulimit -s 100"_s, arguments);
    QVERIFY(!run.crashed);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.outText(), out);
    } else {
        // The output has to end with a complete pair of lines, which shows that what was written
        // before the overflow was delivered.
        QVERIFY(run.outText().endsWith(u"VW 30\nDL 45\n"_s));
    }
}

// A file that can take no more keeps every byte the tool could write to it; nothing is
// taken back.
void CliTest::keepsWhatAFullFileTook()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(u"part.out"_s);
    // A write beyond the limit raises SIGXFSZ, which would kill the tool. The empty trap ignores
    // the signal, exec keeps it ignored, and the write fails with an error that the tool can
    // report.
    const ToolRun run = runLimited(u"trap '' XFSZ; ulimit -f 2"_s, u"12 30 1"_s, file);
    QCOMPARE(run.err, u"Die Ausgabe kann nicht geschrieben werden.\n"_s);
    QCOMPARE(run.exitCode, 1);

    QFile part(file);
    QVERIFY(part.open(QIODevice::ReadOnly));
    const QByteArray written = part.readAll();
    QCOMPARE(written.size(), 1024); // sh counts the limit in blocks of 512 bytes
    QVERIFY(expectedProtocol(12, u"30"_s, u"1"_s).startsWith(written));
}

void CliTest::keepsWhatOthersWrote_data()
{
    QTest::addColumn<QStringList>("arguments");
    // With length 30 and factor 1 a line is five characters and a line feed, so depth 17 gives
    // 458747 * 6 = 2752482 bytes, enough to pass the limit set in the test.
    QTest::newRow("protocol") << QStringList{u"17"_s, u"30"_s, u"1"_s};
    QTest::newRow("picture") << QStringList{u"--svg"_s, u"16"_s, u"30"_s, u"1"_s};
}

// Another writer appends a line to the log between two writes of the tool, whose output then
// meets a file-size limit: the log keeps what was in it, the tool's first bytes, the other
// line and what the tool could write after it; the tool says that its output failed. The
// tool is held under ptrace right after its first write, so the other line always lands
// there, however busy the machine is.
void CliTest::keepsWhatOthersWrote()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString logName = folder.filePath(u"log"_s);
    const QString whole = folder.filePath(u"whole"_s);
    // A run without a limit supplies the reference bytes for the comparisons at the end.
    QCOMPARE(runTool(arguments, u"C"_s, whole).exitCode, 0);
    QFile wholeFile(whole);
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray output = wholeFile.readAll();
    QByteArray before;
    for (int i = 1; i <= 1000; ++i) {
        before += QByteArray::number(i) + '\n';
    }
    const QByteArray foreign = "FOREIGN\n";
    // Room for the tool's first write of a megabyte, not for all it writes.
    const qsizetype limitBlocks = (before.size() + 1536 * 1024) / 512;
    // Guards the test's premise: `before` has 3893 bytes, so the limit is (3893 + 1572864) / 512 =
    // 3079 blocks or 1576448 bytes. An output smaller than that might never meet it.
    QVERIFY(output.size() > limitBlocks * 512);

    QFile log(logName);
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write(before);
    log.close();
    // ">>" opens the log for appending, so every write goes to the current end of the file. With a
    // plain offset the tool's next write would land on the foreign line.
    const QString script =
        u"export LC_ALL=C; trap '' XFSZ; ulimit -f %1; exec \"$0\" %2 >> '%3'"_s.arg(limitBlocks)
            .arg(arguments.join(u' '), logName);
    HeldTool tool(script, folder.filePath(u"err"_s));
    QVERIFY2(tool.holdAfterGrowth(logName, before.size()), qPrintable(tool.failure()));
    QVERIFY(log.open(QIODevice::Append));
    // Has to be measured while the tool is held and before the foreign line is added; the offsets
    // in the checks below rest on it.
    const qint64 toolsFirst = log.size() - before.size();
    log.write(foreign);
    // QFile buffers the line, and close() hands it to the system. It must happen before the tool
    // is released, or the tool's next write could come first.
    log.close();
    QCOMPARE(tool.releaseAndWait(), 1);
    QFile errors(folder.filePath(u"err"_s));
    QVERIFY(errors.open(QIODevice::ReadOnly));
    QCOMPARE(errors.readAll(), u"Die Ausgabe kann nicht geschrieben werden.\n"_s.toUtf8());

    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray after = log.readAll();
    // The log is filled to the last byte the limit allows, so the write that meets the limit must
    // deliver the part that still fits.
    QCOMPARE(after.size(), limitBlocks * 512);
    QCOMPARE(after.first(before.size()), before);
    QVERIFY(toolsFirst > 0);
    QVERIFY(output.startsWith(after.sliced(before.size(), toolsFirst)));
    QCOMPARE(after.sliced(before.size() + toolsFirst, foreign.size()), foreign);
    const QByteArray toolsLater = after.sliced(before.size() + toolsFirst + foreign.size());
    // The second part continues exactly where the first ended, so no byte is repeated or lost
    // around the foreign line.
    QCOMPARE(toolsLater, output.sliced(toolsFirst, toolsLater.size()));
}

void CliTest::quotesLongInputShortened_data()
{
    QTest::addColumn<QString>("arguments"); // expanded by the shell
    QTest::addColumn<QString>("reason");    // what follows the quote
    QTest::addColumn<int>("exitCode");

    // printf repeats its format for each of the 300 numbers from seq, and %.0s prints none of the
    // number itself, which leaves 300 times "a".
    const QString manyA = u"\"$(printf 'a%.0s' $(seq 300))\""_s;
    QTest::newRow("separator of 300 characters")
        << u"--decimal-separator "_s + manyA + u" 3 30 0.5"_s << u"' muss genau ein Zeichen sein."_s
        << 2;
    QTest::newRow("start length of 300 characters")
        << u"3 "_s + manyA + u" 0.5"_s << u"' ist kein gültiger Gleitkommawert."_s << 1;
    // Octal 020 is the control character 0x10, quoted as \x10: 300 characters grow to 1200 in the
    // message, so the shortening has to count the escaped text.
    QTest::newRow("300 control characters")
        << u"--decimal-separator \"$(printf '\\020%.0s' $(seq 300))\" 3 30 0.5"_s
        << u"' muss genau ein Zeichen sein."_s << 2;
    // printf turns the two backslashes it receives into one, so the argument has 300; the quote
    // doubles each of them.
    QTest::newRow("300 backslashes") << u"3 \"$(printf '\\\\%.0s' $(seq 300))\" 0.5"_s
                                     << u"' ist kein gültiger Gleitkommawert."_s << 1;
}

// A long input gives way in the middle of its quote, never inside an escape: the message's
// reason, its closing quote and the period are always there, in 255 characters and the
// period.
void CliTest::quotesLongInputShortened()
{
    QFETCH(QString, arguments);
    QFETCH(QString, reason);
    QFETCH(int, exitCode);

    const ToolRun run = runLimited(u":"_s, arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Only the first line is the message; after exit code 2 the usage text follows it.
    const QString message = run.err.first(run.err.indexOf(u'\n'));
    QVERIFY2(message.endsWith(reason), qPrintable(message));
    QVERIFY(message.toUcs4().size() <= 256);
    QVERIFY(message.contains(u'…'));
    // `reason` begins with the closing quote, so cutting it off leaves just the text between the
    // quotes.
    const QString quoted = message.sliced(message.indexOf(u'\'') + 1).chopped(reason.size());
    // On both sides of the ellipsis only whole units may stand: an "a", a complete \x10 or a
    // doubled backslash. A cut inside an escape, such as "\x1…", does not match.
    static const QRegularExpression pieces(u"^(a|\\\\x10|\\\\\\\\)*…(a|\\\\x10|\\\\\\\\)*$"_s);
    QVERIFY2(pieces.match(quoted).hasMatch(), qPrintable(quoted));
}

// With too little memory, at whatever point it runs out, the tool either does its work or
// says so; it never aborts. The limits start at the least the tool needs to start at all.
void CliTest::reportsOutOfMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer maps its shadow memory beyond any ulimit -v and ends the program "
          "itself when its allocator fails");
#endif
#if defined(BAUM_CLI_EMULATED)
    QSKIP("The emulator that runs the tool needs more address space of its own than the limits "
          "leave");
#endif
    const auto starts = [](int kilobytes) {
        return runLimited(u"ulimit -v %1"_s.arg(kilobytes), u"--version"_s).exitCode == 0;
    };
    int low = 1000;
    int high = 1000000;
    QVERIFY(starts(high));
    // Bisection for the least address space in which --version runs. `high` is a limit known to
    // work, checked first above, and `low` is taken as too small; about 14 runs bring them within
    // 100 kilobytes of each other.
    while (high - low > 100) {
        const int middle = (low + high) / 2;
        (starts(middle) ? high : low) = middle;
    }
    const QString expected = QString::fromUtf8(expectedProtocol(12, u"30"_s, u"0.5"_s));
    int outOfMemory = 0;
    // Twelve limits from that minimum upwards in steps of 500 kilobytes, so that memory runs out
    // at different points of the work.
    for (int kilobytes = high; kilobytes < high + 6000; kilobytes += 500) {
        const ToolRun run = runLimited(u"ulimit -v %1"_s.arg(kilobytes), u"12 30 0.5"_s);
        QVERIFY(!run.crashed);
        if (run.exitCode == 0) {
            QCOMPARE(run.outText(), expected);
            QCOMPARE(run.err, QString());
        } else {
            // The output is not compared in this case, since lines may already have been written
            // when memory ran out.
            QCOMPARE(run.err, u"Nicht genügend Arbeitsspeicher.\n"_s);
            QCOMPARE(run.exitCode, 1);
            ++outOfMemory;
        }
    }
    // If every run had succeeded, the loop would have shown nothing about running out of memory.
    QVERIFY(outOfMemory > 0);
}

// Sets up a QCoreApplication without any GUI, so the tests need no display.
QTEST_GUILESS_MAIN(CliTest)
#include "CliTest.moc"
