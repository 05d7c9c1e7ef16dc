// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RoundingBoundaries.h"

#include "runtime/DecimalText.h"
#include "runtime/ProtocolWriter.h"

#include <QTest>

// The protocol next to the length text's rounding boundaries is the same on every processor:
// the 80-bit numbers are converted, multiplied and expanded in the layer's own arithmetic.
class RoundingBoundaryTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheSameProtocolEverywhere_data();
    void writesTheSameProtocolEverywhere();
};

void RoundingBoundaryTest::writesTheSameProtocolEverywhere_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kRoundingBoundaries)); ++i) {
        QTest::newRow(kRoundingBoundaries[i].name) << i;
    }
}

void RoundingBoundaryTest::writesTheSameProtocolEverywhere()
{
    QFETCH(int, row);
    const RoundingBoundary &boundary = kRoundingBoundaries[row];

    class Collector : public runtime::LineSink
    {
    public:
        void add(const runtime::ProtocolLine &line) override { lines.append(line.text); }
        QStringList lines;
    } collector;
    runtime::ProtocolWriter(collector, U'.')
        .write(boundary.depth, runtime::textToFloat(QString::fromLatin1(boundary.length), U'.'),
               runtime::textToFloat(QString::fromLatin1(boundary.factor), U'.'));
    QCOMPARE(collector.lines, roundingBoundaryProtocol(boundary));
}

QTEST_APPLESS_MAIN(RoundingBoundaryTest)
#include "RoundingBoundaryTest.moc"
