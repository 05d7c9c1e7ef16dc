// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/LengthText.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// QVariant cannot hold a long double, so the rows live here and the data functions hand
// on their index.
struct LengthRow
{
    const char *name;
    long double length;
    const char *text;
};

const LengthRow kLengths[] = {
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"0.4", 0.4L, "0"},
    {"0.49", 0.49L, "0"},
    {"-0.4", -0.4L, "0"},
    {"0.00001", 0.00001L, "0"},
    {"smallest denormal", LDBL_TRUE_MIN, "0"},
    {"0.5", 0.5L, "1"},
    {"0.6", 0.6L, "1"},
    {"1", 1.0L, "1"},
    {"2.5 away from zero", 2.5L, "3"},
    {"7.5", 7.5L, "8"},
    {"8.5", 8.5L, "9"},
    {"9.99", 9.99L, "10"},
    {"30", 30.0L, "30"},
    {"99.5", 99.5L, "100"},
    {"999.4", 999.4L, "999"},
    {"999.5", 999.5L, "1E3"},
    {"1000", 1000.0L, "1E3"},
    {"1001", 1001.0L, "1E3"},
    {"1005", 1005.0L, "1.01E3"},
    {"1100", 1100.0L, "1.1E3"},
    {"1234.5", 1234.5L, "1.23E3"},
    {"9999.5", 9999.5L, "1E4"},
    {"123456", 123456.0L, "1.23E5"},
    {"10^20", 1e20L, "1E20"},
    {"-0.5", -0.5L, "-1"},
    {"-7.5", -7.5L, "-8"},
    {"-1234.5", -1234.5L, "-1.23E3"},
    // The expansion to 18 significant digits comes first: just below a half it already
    // gives a half, which then rounds up.
    {"just below 0.5", 0.4999999999999999999L, "1"},
    {"just below 999.5", 999.4999999999999999L, "1E3"},
    {"further below 0.5", 0.49999999999999999L, "0"},
    {"10^4932", 0xD72CB2A95C7EF6CDp+16320L, "1E4932"},
    {"largest, ten characters", -LDBL_MAX, "-1.19E4932"},
};

} // namespace

class LengthTextTest : public QObject
{
    Q_OBJECT

private slots:
    void writesLengths_data();
    void writesLengths();
    void usesTheSeparatorOnlyInTheScientificForm_data();
    void usesTheSeparatorOnlyInTheScientificForm();
};

void LengthTextTest::writesLengths_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kLengths)); ++i) {
        QTest::newRow(kLengths[i].name) << i;
    }
}

void LengthTextTest::writesLengths()
{
    QFETCH(int, row);
    const LengthRow &length = kLengths[row];

    const QString text = runtime::lengthText(length.length, U'.');
    QCOMPARE(text, QString::fromLatin1(length.text));
    QCOMPARE_LE(text.size(), 10);
}

void LengthTextTest::usesTheSeparatorOnlyInTheScientificForm_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("comma") << 1234.5 << ","
                           << "1,23E3";
    QTest::newRow("negative comma") << -1234.5 << ","
                                    << "-1,23E3";
    QTest::newRow("no decimals") << 1000.0 << ","
                                 << "1E3";
    QTest::newRow("below 1000") << 999.4 << ","
                                << "999";
    QTest::newRow("arabic") << 1234.5 << u"\u066B"_s << u"1\u066B23E3"_s;
}

void LengthTextTest::usesTheSeparatorOnlyInTheScientificForm()
{
    QFETCH(double, length);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    QCOMPARE(runtime::lengthText(length, separator.toUcs4().first()), expected);
}

QTEST_APPLESS_MAIN(LengthTextTest)
#include "LengthTextTest.moc"
