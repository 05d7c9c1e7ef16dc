// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ExactValue.h"
#include "common/X87Reference.h"

#include "runtime/DecimalDigits.h"
#include "runtime/DecimalText.h"
#include "runtime/LengthText.h"

#include <QTest>

#include <charconv>
#include <random>

using namespace Qt::Literals::StringLiterals;
using runtime::Extended;

namespace {

// A number as the window reads it: 80 bits converted from its text.
Extended number(const char *text)
{
    return runtime::textToFloat(QString::fromLatin1(text), U'.');
}

} // namespace

class LengthTextTest : public QObject
{
    Q_OBJECT

private slots:
    void writesLengths_data();
    void writesLengths();
    void usesTheSeparatorOnlyInTheScientificForm_data();
    void usesTheSeparatorOnlyInTheScientificForm();
    void expandsAsTheX87UnitsDigitsDo();
};

void LengthTextTest::writesLengths_data()
{
    QTest::addColumn<Extended>("length");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << number("0") << u"0"_s;
    QTest::newRow("negative zero") << number("-0") << u"0"_s;
    QTest::newRow("0.4") << number("0.4") << u"0"_s;
    QTest::newRow("0.49") << number("0.49") << u"0"_s;
    QTest::newRow("-0.4") << number("-0.4") << u"0"_s;
    QTest::newRow("0.00001") << number("0.00001") << u"0"_s;
    QTest::newRow("smallest denormal") << Extended(false, 0, 1) << u"0"_s;
    QTest::newRow("0.5") << number("0.5") << u"1"_s;
    QTest::newRow("0.6") << number("0.6") << u"1"_s;
    QTest::newRow("1") << number("1") << u"1"_s;
    QTest::newRow("2.5 away from zero") << number("2.5") << u"3"_s;
    QTest::newRow("7.5") << number("7.5") << u"8"_s;
    QTest::newRow("8.5") << number("8.5") << u"9"_s;
    QTest::newRow("9.99") << number("9.99") << u"10"_s;
    QTest::newRow("30") << number("30") << u"30"_s;
    QTest::newRow("99.5") << number("99.5") << u"100"_s;
    QTest::newRow("999.4") << number("999.4") << u"999"_s;
    QTest::newRow("999.5") << number("999.5") << u"1E3"_s;
    QTest::newRow("1000") << number("1000") << u"1E3"_s;
    QTest::newRow("1001") << number("1001") << u"1E3"_s;
    QTest::newRow("1005") << number("1005") << u"1.01E3"_s;
    QTest::newRow("1100") << number("1100") << u"1.1E3"_s;
    QTest::newRow("1234.5") << number("1234.5") << u"1.23E3"_s;
    QTest::newRow("9999.5") << number("9999.5") << u"1E4"_s;
    QTest::newRow("123456") << number("123456") << u"1.23E5"_s;
    QTest::newRow("10^20") << number("1e20") << u"1E20"_s;
    QTest::newRow("-0.5") << number("-0.5") << u"-1"_s;
    QTest::newRow("-7.5") << number("-7.5") << u"-8"_s;
    QTest::newRow("-1234.5") << number("-1234.5") << u"-1.23E3"_s;
    // The expansion to 18 significant digits comes first: just below a half it already
    // gives a half, which then rounds up.
    QTest::newRow("just below 0.5") << number("0.4999999999999999999") << u"1"_s;
    QTest::newRow("just below 999.5") << number("999.4999999999999999") << u"1E3"_s;
    QTest::newRow("further below 0.5") << number("0.49999999999999999") << u"0"_s;
    // 10^4932, which lies below the largest 80-bit number, and the largest itself.
    QTest::newRow("10^4932") << number("1e4932") << u"1E4932"_s;
    QTest::newRow("largest, ten characters")
        << Extended(true, 0x7FFE, ~std::uint64_t{0}) << u"-1.19E4932"_s;
}

void LengthTextTest::writesLengths()
{
    QFETCH(Extended, length);
    QFETCH(QString, text);

    const QString written = runtime::lengthText(length, U'.');
    QCOMPARE(written, text);
    QCOMPARE_LE(written.size(), 10);
}

void LengthTextTest::usesTheSeparatorOnlyInTheScientificForm_data()
{
    QTest::addColumn<Extended>("length");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("comma") << number("1234.5") << ","
                           << "1,23E3";
    QTest::newRow("negative comma") << number("-1234.5") << ","
                                    << "-1,23E3";
    QTest::newRow("no decimals") << number("1000") << ","
                                 << "1E3";
    QTest::newRow("below 1000") << number("999.4") << ","
                                << "999";
    QTest::newRow("arabic") << number("1234.5") << u"\u066B"_s << u"1\u066B23E3"_s;
}

void LengthTextTest::usesTheSeparatorOnlyInTheScientificForm()
{
    QFETCH(Extended, length);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    QCOMPARE(runtime::lengthText(length, separator.toUcs4().first()), expected);
}

// The 18-digit expansion in integers against the x87 unit's own number, expanded by the
// standard library (which rounds the exact value to nearest), on numbers of every size.
void LengthTextTest::expandsAsTheX87UnitsDigitsDo()
{
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit.");
    }
    constexpr int kNumbers = 1'000'000;
    std::mt19937_64 random(0x18D1);
    int differences = 0;
    for (int i = 0; i < kNumbers; ++i) {
        const bool anywhere = random() % 32 == 0; // the slowest to expand, both ways
        const auto exponent = static_cast<std::uint16_t>(
            anywhere ? random() % 0x7FFF : Extended::kExponentBias - 70 + random() % 140);
        std::uint64_t significand = random() >> (random() % 4 == 0 ? random() % 64 : 0);
        significand = exponent == 0 ? significand & ~Extended::kIntegerBit
                                    : significand | Extended::kIntegerBit;
        const Extended number(false, exponent, significand);
        if (number.isZero()) {
            continue;
        }
        const runtime::DecimalDigits ours = runtime::decimalDigits(number, 18);

        char text[40];
        const char *end = std::to_chars(text, text + sizeof text, toX87(number),
                                        std::chars_format::scientific, 17)
                              .ptr;
        const std::string expected = text[0] + std::string(text + 2, 17);
        const char *power = text + 2 + 17 + 1;
        int expectedExponent = 0;
        std::from_chars(power + (*power == '+' ? 1 : 0), end, expectedExponent);
        if ((ours.digits != expected || ours.exponent != expectedExponent) && ++differences <= 10) {
            qWarning("%s: %s e%d, the x87 number %s e%d", qPrintable(exactValue(number)),
                     ours.digits.c_str(), ours.exponent, expected.c_str(), expectedExponent);
        }
    }
    qInfo("%d numbers, %d differences", kNumbers, differences);
    QCOMPARE(differences, 0);
}

QTEST_APPLESS_MAIN(LengthTextTest)
#include "LengthTextTest.moc"
