// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/FixedNumber.h"

#include <QTest>

#include <limits>

class FixedNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void writesPicturesNumbers_data();
    void writesPicturesNumbers();
};

void FixedNumberTest::writesPicturesNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("to eight places") << -10.606601717798213 << 8 << "-10.60660172";
    QTest::newRow("no trailing zeros") << 2.5 << 3 << "2.5";
    QTest::newRow("a whole number") << 30.0 << 9 << "30";
    QTest::newRow("no -0") << -0.0000000001 << 9 << "0";
    QTest::newRow("no places") << 1234567890.4 << 0 << "1234567890";
    // Fewer than none: rounded once, from the exact value, to nearest with ties to even.
    QTest::newRow("to hundreds") << 123456.7 << -2 << "123500";
    QTest::newRow("to tens, a tie, even stays") << 5.0 << -1 << "0";
    QTest::newRow("to tens, a tie, odd rounds up") << 15.0 << -1 << "20";
    QTest::newRow("to tens, just above a tie") << 25.000000000000004 << -1 << "30";
    QTest::newRow("a carry through the nines") << 999.0 << -3 << "1000";
    QTest::newRow("below half of the place") << -49.99 << -2 << "0";
    QTest::newRow("negative") << -85428089213319440.0 << -8 << "-85428089200000000";
    QTest::newRow("not rounded twice") << 1249.5 << -2 << "1200";
    QTest::newRow("the largest double")
        << std::numeric_limits<double>::max() << -300 << "179769313" + QString(300, u'0');
}

void FixedNumberTest::writesPicturesNumbers()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    std::string written = "x";
    runtime::appendFixed(written, value, decimals);
    QCOMPARE(QString::fromStdString(written), u'x' + text);
}

QTEST_APPLESS_MAIN(FixedNumberTest)
#include "FixedNumberTest.moc"
