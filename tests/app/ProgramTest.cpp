// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void endsWithoutADisplay_data();
    void endsWithoutADisplay();
};

void ProgramTest::endsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("where");

    QTest::newRow("no display set") << QStringList() << ""
                                    << ""
                                    << "DISPLAY=";
    QTest::newRow("no server there") << QStringList() << ""
                                     << ":987"
                                     << "DISPLAY=:987";
    QTest::newRow("X11 asked for") << QStringList() << "xcb"
                                   << ":987"
                                   << "DISPLAY=:987";
    // The program reads no command line: Qt's own options change nothing either.
    QTest::newRow("Qt options ignored") << QStringList{"-platform", "offscreen"} << ""
                                        << ":987"
                                        << "DISPLAY=:987";
    // Platforms Qt does not have here, a display or not.
    QTest::newRow("Wayland") << QStringList() << "wayland"
                             << ""
                             << "QT_QPA_PLATFORM=wayland";
    QTest::newRow("no such platform") << QStringList() << "bogus"
                                      << ":987"
                                      << "QT_QPA_PLATFORM=bogus";
    QTest::newRow("control characters shown") << QStringList() << "\x1B[2J"
                                              << ""
                                              << "QT_QPA_PLATFORM=\\x1B[2J";
}

void ProgramTest::endsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, where);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    if (!platform.isEmpty()) {
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    }
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"DISPLAY"_s, display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(u"" BAUM_PROGRAM ""_s, arguments);
    QVERIFY(program.waitForFinished(-1));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 255);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             u"baumprotokoll: Die grafische Oberfläche ist nicht erreichbar ("_s + where +
                 u")\n"_s);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
