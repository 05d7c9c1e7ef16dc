// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ExactValue.h"
#include "common/ThrownMessage.h"
#include "common/X87Reference.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"

#include <QTest>

#include <cfenv>
#include <random>

using namespace Qt::Literals::StringLiterals;
using runtime::textToFloat;
using runtime::tryTextToFloat;

// Pins down how decimal texts become 80-bit numbers, down to the last bit, the sign of a zero and
// the wording of the error. The table-driven tests take their rows from the slot of the same name
// ending in _data and compare results as exact texts, since a comparison of numbers would take -0
// for +0. Two tests stand apart: one runs under a changed rounding mode and must put it back
// before it compares anything, the other feeds random texts both to the converter and to a
// step-by-step model on the x87 unit and counts the differences.
class DecimalTextTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsValidTexts_data();
    void convertsValidTexts();
    void rejectsInvalidTexts_data();
    void rejectsInvalidTexts();
    void namesTheWholeTextInItsMessage_data();
    void namesTheWholeTextInItsMessage();
    void restoresTheCallersFloatingPointState();
    void convertsAsTheX87UnitDoes();
};

void DecimalTextTest::convertsValidTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    // The separator travels as a string because the column holds QString; convertsValidTexts()
    // takes its first code point.
    const QString point = u"."_s;
    const QString comma = u","_s;
    QTest::newRow("plain") << "30" << point << exactValue(exactly(30));
    QTest::newRow("blanks around") << "  30   " << point << exactValue(exactly(30));
    QTest::newRow("plus sign") << "+30" << point << exactValue(exactly(30));
    QTest::newRow("negative") << "-2.5" << point << exactValue(exactly(-2.5));
    QTest::newRow("trailing separator") << "5." << point << exactValue(exactly(5));
    QTest::newRow("leading separator") << ".5" << point << exactValue(exactly(0.5));
    // A separator with no digits counts as 0, whereas a sign with no digits is rejected in the
    // other table.
    QTest::newRow("separator alone") << "." << point << exactValue(exactly(0));
    QTest::newRow("minus separator") << "-." << point << exactValue(exactly(-0.0));
    QTest::newRow("minus zero") << "-0" << point << exactValue(exactly(-0.0));
    QTest::newRow("exponent") << "1.5e2" << point << exactValue(exactly(150));
    QTest::newRow("exponent with plus") << "1.5E+2" << point << exactValue(exactly(150));
    QTest::newRow("integer exponent") << "15e1" << point << exactValue(exactly(150));
    QTest::newRow("negative exponent") << "15e-1" << point << exactValue(exactly(1.5));
    // An exponent letter without digits, signed or not, scales by 10^0, so "1e" is 1.
    QTest::newRow("empty exponent") << "1e" << point << exactValue(exactly(1));
    QTest::newRow("signed empty exponent") << "1E+" << point << exactValue(exactly(1));
    // The smallest 80-bit denormal is about 3.6e-4951, so 1e-4960 falls to 0. That is a valid
    // result; overflow, in contrast, is a rejection.
    QTest::newRow("underflow to zero") << "1e-4960" << point << exactValue(exactly(0));
    // The 1 and the 62 blanks make 63 characters, so the x is the 64th and has no effect. The
    // rejected row "bad character within 63" puts its x at the 63rd place and marks the other side
    // of this limit.
    QTest::newRow("only 63 characters examined")
        << QString(u"1"_s + QString(62, u' ') + u"x"_s) << point << exactValue(exactly(1));
    QTest::newRow("comma") << "1,5" << comma << exactValue(exactly(1.5));
    QTest::newRow("comma negative") << "-2,5" << comma << exactValue(exactly(-2.5));
    QTest::newRow("comma with exponent") << "1,5E2" << comma << exactValue(exactly(150));
    QTest::newRow("arabic separator")
        << u"2\u066B5"_s << QString(u'\u066B') << exactValue(exactly(2.5));

    // Digit by digit with a rounding at each step: these differ from the correctly
    // rounded value (strtold) in the last bit.
    QTest::newRow("30 digits") << "123456789012345678901234567890" << point
                               << "0xC77487FB61B9F076p+33";
    QTest::newRow("30 fraction digits")
        << "0.123456789012345678901234567890" << point << "0xFCD6E9BA37B2F8E0p-67";
    QTest::newRow("pi to 35 places")
        << "3.14159265358979323846264338327950288" << point << "0xC90FDAA22168C236p-62";
    QTest::newRow("1e400") << "1e400" << point << "0xDA763FC8CB9FF9E7p+1265";
    QTest::newRow("1e-400") << "1e-400" << point << "0x95FE7E07C91EFAF9p-1392";
    // Where the rounded steps agree with the correct rounding.
    QTest::newRow("0.1") << "0.1" << point << "0xCCCCCCCCCCCCCCCDp-67";
    QTest::newRow("0.3") << "0.3" << point << "0x999999999999999Ap-65";
    // 2^64+1 needs 65 bits and lies halfway between 2^64 and 2^64+2. The first 19 digits times ten
    // give 2^64-6 exactly; adding the 7 is the one rounded step, and the tie goes to the even
    // 2^64.
    QTest::newRow("2^64+1 rounds to even")
        << "18446744073709551617" << point << "0x8000000000000000p+1";
    QTest::newRow("1e4931") << "1e4931" << point << "0xAC23C22116CBF8A4p+16317";
    // 10^4932 lies below the largest 80-bit number and no step overflows.
    QTest::newRow("1e4932") << "1e4932" << point << "0xD72CB2A95C7EF6CDp+16320";
    // Denormals are multiples of 2^-16445, so here the significand has just 38 bits left and the
    // expected text is shorter than the others.
    QTest::newRow("denormal") << "9.87654321e-4940" << point << "0x3F15AC9AB6p-16445";
}

void DecimalTextTest::convertsValidTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    // The separator is passed as one UTF-32 code point; first() needs a non-empty string, so each
    // row must name a separator.
    const auto value = tryTextToFloat(text, separator.toUcs4().first());
    // QVERIFY leaves the function on failure, so the next line never dereferences an empty
    // optional.
    QVERIFY(value.has_value());
    QCOMPARE(exactValue(*value), expected);
}

void DecimalTextTest::rejectsInvalidTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");

    const QString point = u"."_s;
    const QString comma = u","_s;
    QTest::newRow("empty") << "" << point;
    QTest::newRow("blanks only") << "    " << point;
    QTest::newRow("lone plus") << "+" << point;
    QTest::newRow("lone minus") << "-" << point;
    // An exponent needs a digit or a separator before it: ".e5" would have one, "e5" has neither.
    QTest::newRow("exponent alone") << "e5" << point;
    QTest::newRow("hexadecimal") << "$10" << point;
    QTest::newRow("comma with point separator") << "1,5" << point;
    QTest::newRow("point with comma separator") << "1.5" << comma;
    // Blanks are accepted around the number, not between its parts; this row and the ones for a
    // blank after the sign and before the exponent hold that line.
    QTest::newRow("blank inside") << "1 000" << point;
    QTest::newRow("two separators") << "1.2.3" << point;
    QTest::newRow("blank after sign") << "- 5" << point;
    QTest::newRow("two signs") << "+-5" << point;
    QTest::newRow("blank before exponent") << "1 e5" << point;
    QTest::newRow("tab") << "\t5" << point;
    QTest::newRow("letter") << "abc" << point;
    QTest::newRow("exponent digit left unread") << "1e5000" << point;
    // The largest 80-bit number is about 1.19e4932, so 1e4932 is still valid and 1e4933 is the
    // first whole power of ten beyond it.
    QTest::newRow("overflow") << "1e4933" << point;
    // Twenty nines are almost 10^20, which brings the value to about 10^4933: the exponent alone
    // would fit, the digits carry it over the limit.
    QTest::newRow("overflow by digits") << "99999999999999999999e4913" << point;
    QTest::newRow("bad character within 63") << QString(QString(62, u'1') + u"x"_s) << point;
}

void DecimalTextTest::rejectsInvalidTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);

    const auto value = tryTextToFloat(text, separator.toUcs4().first());
    // value_or() lets the failure message be formed without dereferencing an empty optional.
    QVERIFY2(!value.has_value(), qPrintable(exactValue(value.value_or(runtime::Extended()))));
}

void DecimalTextTest::namesTheWholeTextInItsMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << "abc" << u"'abc' ist kein gültiger Gleitkommawert"_s;
    QTest::newRow("empty") << "" << u"'' ist kein gültiger Gleitkommawert"_s;
    // The message shows more than the 63 examined characters; a text too long for the 255
    // characters of a message gives way in its middle, and the message's words stay.
    const QString longText = QString(70, u'x');
    QTest::newRow("past 63 characters")
        << longText << QString(u"'"_s + longText + u"' ist kein gültiger Gleitkommawert"_s);
    // 110 characters, the ellipsis and 109 more make 220; the opening quote and the 34 characters
    // after the text bring the message to exactly 255.
    const QString hugeText = QString(300, u'y');
    QTest::newRow("shortened to 255")
        << hugeText
        << QString(u"'"_s + QString(110, u'y') + u'…' + QString(109, u'y') +
                   u"' ist kein gültiger Gleitkommawert"_s);
}

void DecimalTextTest::namesTheWholeTextInItsMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    QCOMPARE(thrownMessage<runtime::EConvertError>([&] { textToFloat(text, U'.'); }), message);
}

void DecimalTextTest::restoresTheCallersFloatingPointState()
{
    // Both settings must be in place before the call: the mode to show that the result doesn't
    // depend on it, the cleared flags so that any flag found afterwards comes from the conversion.
    // 0.7 has no exact binary value, so an inexact step is certain to occur.
    std::fesetround(FE_UPWARD);
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto value = tryTextToFloat(u"0.7", U'.'); // upward rounding would end in ...334
    const int rounding = std::fegetround();
    const int flagsLeft = std::fetestexcept(FE_ALL_EXCEPT);
    // Rounding goes back to nearest before the first QCOMPARE, because a failed comparison returns
    // at once and would leave upward rounding to the tests that follow.
    std::fesetround(FE_TONEAREST);

    QCOMPARE(exactValue(*value), u"0xB333333333333333p-64"_s);
    QCOMPARE(rounding, FE_UPWARD);
    QCOMPARE(flagsLeft, 0);
}

namespace {

// The conversion's steps done by the x87 unit itself, with its 64-bit precision and rounding
// to nearest: digit by digit, then one scaling by a power of ten built from the 80-bit
// values nearest to 10^8, 10^16, ..., 10^4096. Nothing when a step overflows.
std::optional<long double> onTheHardware(const std::string &digits, int exponent, bool negative)
{
    // Entry i is 10^(8·2^i). The first two are exact; from 10^32 on a power needs more than 64
    // bits, so the entries are given as rounded significands.
    static const long double largePowers[] = {
        1e8L,
        1e16L,
        0x9DC5ADA82B70B59Ep+43L,
        0xC2781F49FFCFA6D5p+149L,
        0x93BA47C980E98CE0p+362L,
        0xAA7EEBFB9DF9DE8Ep+787L,
        0xE319A0AEA60E91C7p+1637L,
        0xC976758681750C17p+3338L,
        0x9E8B3B5DC53D5DE5p+6740L,
        0xC46052028A20979Bp+13543L,
    };
    std::feclearexcept(FE_ALL_EXCEPT);
    // volatile forces each intermediate result through memory, so the compiler can't merge steps
    // or work them out ahead of time, outside the stretch between clearing and testing the flags.
    volatile long double value = 0;
    for (const char digit : digits) {
        // Two roundings for each digit, one for the product and one for the sum; joining them
        // would change last bits once the value exceeds 64 bits.
        value = value * 10;
        value = value + (digit - '0');
    }
    const bool divide = exponent < 0;
    unsigned magnitude = static_cast<unsigned>(std::abs(exponent));
    // A power such as 10^5024 is itself out of range, so 10^4096 is applied to the value first. An
    // exponent of -5024 leaves 928 for the steps below. What remains is at most 4096, which keeps
    // the table index at 9 or less.
    if (magnitude > 4096) {
        value = divide ? value / largePowers[9] : value * largePowers[9];
        magnitude -= 4096;
    }
    volatile long double power = 1;
    for (unsigned i = 0; i < magnitude % 8; ++i) {
        power = power * 10;
    }
    // Bit i of magnitude / 8 selects entry i: 928 / 8 = 116 has bits 2, 4, 5 and 6 set, giving
    // 10^32 · 10^128 · 10^256 · 10^512.
    for (unsigned bits = magnitude / 8, i = 0; bits != 0; bits >>= 1U, ++i) {
        if (bits & 1U) {
            power = power * largePowers[i];
        }
    }
    value = divide ? value / power : value * power;
    // Underflow isn't tested, so a tiny result comes back as a denormal or zero instead of
    // nothing.
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID)) {
        return std::nullopt;
    }
    // The sign comes last, so a zero from a negative text becomes -0.
    return negative ? -value : value;
}

} // namespace

// Texts of up to 25 digits with a point anywhere and exponents over the whole range, against
// the x87 unit.
void DecimalTextTest::convertsAsTheX87UnitDoes()
{
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit.");
    }
    // A fixed seed gives the same texts on each run, so a reported difference can be reproduced.
    std::mt19937_64 random(0xDEC1);
    constexpr int kTexts = 300'000;
    int differences = 0;
    for (int i = 0; i < kTexts; ++i) {
        // With up to 25 digits the integer can take about 84 bits, enough to make the digit steps
        // round. The longest text has 33 characters and stays within the 63 examined.
        std::string digits(1 + random() % 25, '0');
        for (char &digit : digits) {
            digit = static_cast<char>('0' + random() % 10);
        }
        // The upper bound is included, so the point can stand before the first digit as well as
        // after the last.
        const int fractionDigits = static_cast<int>(random() % (digits.size() + 1));
        // One text in four takes an exponent from -4999 to 4999, which reaches overflow and
        // underflow; the others stay within ±40, where the results are ordinary numbers.
        const int exponent = random() % 4 == 0 ? static_cast<int>(random() % 9999) - 4999
                                               : static_cast<int>(random() % 81) - 40;
        const bool negative = (random() & 1U) != 0;
        const std::size_t point = digits.size() - static_cast<std::size_t>(fractionDigits);
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a chain of +.
        std::string text = negative ? "-" : "";
        text += digits.substr(0, point);
        text += '.';
        text += digits.substr(point);
        text += 'e';
        text += std::to_string(exponent);

        const std::optional<runtime::Extended> ours =
            tryTextToFloat(QString::fromLatin1(text), U'.');
        // The model knows no point, so the exponent is lowered by the number of fraction digits:
        // 123.45e3 is passed as 12345 with exponent 1.
        const std::optional<long double> onX87 =
            onTheHardware(digits, exponent - fractionDigits, negative);
        // An overflow on both sides gives "invalid" twice and counts as agreement.
        const QString oursText = ours ? exactValue(*ours) : u"invalid"_s;
        const QString hardwareText = onX87 ? exactValue(fromX87(*onX87)) : u"invalid"_s;
        // The same sign too: exactValue() writes the sign of a zero.
        if (oursText != hardwareText && ++differences <= 10) {
            qWarning("%s: %s, the hardware %s", text.c_str(), qPrintable(oursText),
                     qPrintable(hardwareText));
        }
    }
    qInfo("%d texts, %d differences", kTexts, differences);
    QCOMPARE(differences, 0);
}

QTEST_APPLESS_MAIN(DecimalTextTest)
#include "DecimalTextTest.moc"
