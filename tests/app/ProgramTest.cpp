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
    QTest::addColumn<QString>("display");

    QTest::newRow("no display set") << QStringList() << "";
    QTest::newRow("no server there") << QStringList() << ":987";
    // The program reads no command line: Qt's own options change nothing either.
    QTest::newRow("Qt options ignored") << QStringList{"-platform", "offscreen"} << ":987";
}

void ProgramTest::endsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"DISPLAY"_s, display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BAUM_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(-1));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 255);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             u"baumprotokoll: Die grafische Oberfläche ist nicht erreichbar (DISPLAY="_s + display +
                 u")\n"_s);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
