// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RoundingBoundaries.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The tool writes the protocol next to the length text's rounding boundaries byte for byte
// the same on every processor (`make test-cross` compares the same rows on other architectures).
class CliRoundingTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheSameProtocolEverywhere_data();
    void writesTheSameProtocolEverywhere();
};

void CliRoundingTest::writesTheSameProtocolEverywhere_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kRoundingBoundaries)); ++i) {
        QTest::newRow(kRoundingBoundaries[i].name) << i;
    }
}

void CliRoundingTest::writesTheSameProtocolEverywhere()
{
    QFETCH(int, row);
    const RoundingBoundary &boundary = kRoundingBoundaries[row];

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C"_s);
    tool.setProcessEnvironment(environment);
    // "--" lets a negative length through as a value.
    tool.start(u"" BAUM_CLI ""_s,
               {u"--"_s, QString::number(boundary.depth), QString::fromLatin1(boundary.length),
                QString::fromLatin1(boundary.factor)});
    QVERIFY(tool.waitForFinished(-1));
    QCOMPARE(tool.readAllStandardError(), QByteArray());
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(tool.readAllStandardOutput(),
             (roundingBoundaryProtocol(boundary).join(u'\n') + u'\n').toUtf8());
}

QTEST_APPLESS_MAIN(CliRoundingTest)
#include "CliRoundingTest.moc"
