#include "runtime/ProtocolWriter.h"

#include <QProcess>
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
            const QString &outputFile = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, locale);
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(BAUM_CLI), arguments);
    process.waitForFinished(-1);
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kWorkedExample =
    u"VW 30/DL 45/VW 15/DL 45/VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DR 90/VW 15/DL 45/"
    u"VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DL 45/RW 30/"_s.replace(u'/', u'\n');

const QString kUsage =
    u"Aufruf: baumprotokoll-cli [--decimal-separator ZEICHEN] TIEFE STARTLÄNGE FAKTOR\n"_s;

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
                                     u"STARTLÄNGE und FAKTOR"_s;
    QTest::newRow("too many") << QStringList{"1", "2", "3", "4"}
                              << u"Falsche Anzahl von Argumenten: erwartet werden TIEFE, "
                                 u"STARTLÄNGE und FAKTOR"_s;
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
