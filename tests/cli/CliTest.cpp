// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/ProtocolWriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    QString out;
    QString err;
};

// Starts the tool with `arguments` in the locale `locale` and waits for it to end.
Run runTool(const QStringList &arguments, const QString &locale = u"C"_s,
            const QString &outputFile = QString(), const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, locale);
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(BAUM_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kWorkedExample =
    u"VW 30/DL 45/VW 15/DL 45/VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DR 90/VW 15/DL 45/"
    u"VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DL 45/RW 30/"_s.replace(u'/', u'\n');

const QString kUsage =
    u"Aufruf: baumprotokoll-cli [--decimal-separator ZEICHEN] [--svg] TIEFE STARTLÄNGE FAKTOR\n"
    u"        baumprotokoll-cli [--decimal-separator ZEICHEN] --svg -\n"_s;

// The segments of an SVG path of "Mx yLx y" pieces, each as "x y x y".
QStringList segmentsOf(const QString &svg)
{
    static const QRegularExpression path(u"<path d=\"([^\"]*)\""_s);
    const QString d = path.match(svg).captured(1);
    QStringList segments;
    for (const QString &piece : d.split(u'M', Qt::SkipEmptyParts)) {
        segments.append(QString(piece).replace(u'L', u' '));
    }
    segments.sort();
    return segments;
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void writesProtocols_data();
    void writesProtocols();
    void refusesWrongCalls_data();
    void refusesWrongCalls();
    void writesLargeProtocolsLineForLine();
    void drawsProtocols_data();
    void drawsProtocols();
    void reportsAFullDevice();
    void endsQuietlyWhenTheReaderStops();
    void stopsAtTheStackLimit();
};

void CliTest::writesProtocols_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("worked example") << QStringList{"--decimal-separator", ".", "3", "30", "0.5"}
                                    << "de_DE.UTF-8" << kWorkedExample << "" << 0;
    QTest::newRow("C locale") << QStringList{"3", "30", "0.5"} << "C" << kWorkedExample << "" << 0;
    QTest::newRow("German locale") << QStringList{"1", "1234,5", "1"} << "de_DE.UTF-8"
                                   << "VW 1,23E3\nRW 1,23E3\n"
                                   << "" << 0;
    QTest::newRow("separator given with =")
        << QStringList{"--decimal-separator=,", "1", "2,5", "1"} << "C"
        << "VW 3\nRW 3\n"
        << "" << 0;
    QTest::newRow("negative length") << QStringList{"1", "-7.5", "1"} << "C"
                                     << "VW -8\nRW -8\n"
                                     << "" << 0;
    QTest::newRow("after --") << QStringList{"--", "1", "-7.5", "1"} << "C"
                              << "VW -8\nRW -8\n"
                              << "" << 0;
    QTest::newRow("depth zero") << QStringList{"0", "30", "1"} << "C"
                                << ""
                                << "" << 0;
    QTest::newRow("hexadecimal depth") << QStringList{"$2", "30", "1"} << "C"
                                       << "VW 30\nDL 45\nVW 30\nRW 30\nDR 90\nVW 30\nRW 30\n"
                                          "DL 45\nRW 30\n"
                                       << "" << 0;
    QTest::newRow("not a number") << QStringList{"1", "abc", "1"} << "C"
                                  << "" << u"'abc' ist kein gültiger Gleitkommawert.\n"_s << 1;
    QTest::newRow("bad factor at depth zero")
        << QStringList{"0", "30", "x"} << "C"
        << "" << u"'x' ist kein gültiger Gleitkommawert.\n"_s << 1;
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

    const Run run = runTool(arguments, locale);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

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
    QTest::newRow("unknown option")
        << QStringList{"--svgx", "1", "2", "3"} << u"Unbekannte Option '--svgx'"_s;
    QTest::newRow("two-character separator")
        << QStringList{"--decimal-separator", "ab", "1", "2", "3"}
        << u"Das Dezimaltrennzeichen 'ab' muss genau ein Zeichen sein"_s;
    QTest::newRow("empty separator") << QStringList{"--decimal-separator=", "1", "2", "3"}
                                     << u"Das Dezimaltrennzeichen '' muss genau ein Zeichen sein"_s;
    QTest::newRow("separator missing") << QStringList{"1", "2", "3", "--decimal-separator"}
                                       << u"Die Option '--decimal-separator' braucht einen Wert"_s;
    QTest::newRow("unreadable depth")
        << QStringList{"7 ", "30", "1"} << u"'7 ' ist keine gültige Tiefe"_s;
    QTest::newRow("depth beyond 32 bits")
        << QStringList{"2147483648", "30", "1"} << u"'2147483648' ist keine gültige Tiefe"_s;
}

void CliTest::refusesWrongCalls()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = runTool(arguments);
    QCOMPARE(run.err, message + u".\n"_s + kUsage);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 2);
}

// Deep protocols cross many flushes of the tool's buffer, and most subtrees are copies of
// ones still in it: the bytes must be those of the writer, line by line.
void CliTest::writesLargeProtocolsLineForLine()
{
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
    runtime::ProtocolWriter(expected, U'.').write(17, 30, 0.9L);

    QProcess process;
    process.start(QStringLiteral(BAUM_CLI), {u"17"_s, u"30"_s, u"0.9"_s});
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray written = process.readAllStandardOutput();
    QCOMPARE(written.size(), expected.text.size());
    QVERIFY(written == expected.text);
}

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
    QTest::newRow("the same read back, CR LF")
        << QStringList{"--svg", "-"}
        << QByteArray("VW 30\r\nDL 45\r\nVW 15\r\nDL 45\r\nVW 8\r\nRW 8\r\nDR 90\r\nVW 8\r\n"
                      "RW 8\r\nDL 45\r\nRW 15\r\nDR 90\r\nVW 15\r\nDL 45\r\nVW 8\r\nRW 8\r\n"
                      "DR 90\r\nVW 8\r\nRW 8\r\nDL 45\r\nRW 15\r\nDL 45\r\nRW 30\r\n")
        << depth3 << "" << 0;
    QTest::newRow("lengths as written, with a comma")
        << QStringList{"--decimal-separator", ",", "--svg", "-"}
        << QByteArray("VW 1,15E3\nDR 90\nVW 2,5\nRW 2,5\nDL 90\nRW 1,15E3\n")
        << QStringList{"0 -1150 2.5 -1150", "0 0 0 -1150"} << "" << 0;
    QTest::newRow("not back at start")
        << QStringList{"--svg", "-"} << QByteArray("VW 10\nDL 90\nVW 10\n")
        << QStringList{"0 -10 -10 -10", "0 0 0 -10"}
        << u"Warnung: Das Protokoll bringt die Schildkröte nicht an ihren Anfang zurück.\n"_s << 0;
    QTest::newRow("no command") << QStringList{"--svg", "-"} << QByteArray("VW 10\nXX 3\n")
                                << QStringList() << u"Zeile 2 ist kein Turtle-Befehl: 'XX 3'.\n"_s
                                << 1;
    QTest::newRow("empty line") << QStringList{"--svg", "-"} << QByteArray("VW 10\n\nRW 10\n")
                                << QStringList() << u"Zeile 2 ist kein Turtle-Befehl: ''.\n"_s << 1;
    QTest::newRow("too deep for a picture")
        << QStringList{"--svg", "40", "30", "0.5"} << QByteArray() << QStringList()
        << u"Das Protokoll ist für ein Bild zu lang: mehr als 16777216 Zeilen.\n"_s << 1;
    QTest::newRow("numbers come first")
        << QStringList{"--svg", "40", "30", "x"} << QByteArray() << QStringList()
        << u"'x' ist kein gültiger Gleitkommawert.\n"_s << 1;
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

    const Run run = runTool(arguments, u"C"_s, QString(), input);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QCOMPARE(run.out, QString()); // no broken picture
        return;
    }
    QVERIFY(run.out.startsWith(u"<?xml"_s));
    QCOMPARE(segmentsOf(run.out), segments);
}

void CliTest::reportsAFullDevice()
{
    const Run run = runTool({u"3"_s, u"30"_s, u"0.5"_s}, u"C"_s, u"/dev/full"_s);
    QCOMPARE(run.err, u"Die Ausgabe kann nicht geschrieben werden.\n"_s);
    QCOMPARE(run.exitCode, 1);

    const Run help = runTool({u"--help"_s}, u"C"_s, u"/dev/full"_s);
    QCOMPARE(help.exitCode, 1);
}

void CliTest::endsQuietlyWhenTheReaderStops()
{
    // Depth 40 would write for years; the tool must end as soon as head has its lines.
    QProcess shell;
    shell.start(u"/bin/sh"_s, {u"-c"_s, u"\"$0\" 40 30 0.5 | head -3"_s, QStringLiteral(BAUM_CLI)});
    QVERIFY(shell.waitForFinished(-1));
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("VW 30\nDL 45\nVW 15\n"));
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    QCOMPARE(shell.exitCode(), 0);
}

void CliTest::stopsAtTheStackLimit()
{
    const Run run = runTool({u"2147483647"_s, u"30"_s, u"0.5"_s});
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.err, u"Stapelüberlauf.\n"_s);
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 10000);
    QCOMPARE(lines.size() % 2, 0);
    QCOMPARE(lines.filter(u"DL 45"_s).size(), lines.size() / 2);
}

QTEST_GUILESS_MAIN(CliTest)
#include "CliTest.moc"
