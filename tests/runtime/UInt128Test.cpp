// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/UInt128.h"

#include <QTest>

#include <random>

using runtime::UInt128;

namespace {

// Checks 64 by 64 bit multiplication and 128 by 64 bit division, in the form on 32-bit halves and
// in the default form. Fixed tables give exact results that both forms must reach; then two
// million drawn operands go through the halves form alone. Each drawn quotient is multiplied back,
// so the two operations check each other, and a native 128-bit integer is a second judge where the
// compiler has one. Dividends keep their high half below the divisor, because otherwise the
// quotient would not fit in 64 bits.
constexpr quint64 kAllOnes = ~quint64{0};
constexpr quint64 kTopBit = quint64{1} << 63;

// Factors and divisors that reach every corner of the long division: all ones, single bits,
// runs of ones and zeros (where a quotient piece is estimated two too large), small ones.
class OperandSource
{
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    // Draws a run length from 0 to 63 first, because a shift by 64 would be undefined, and then
    // picks one of six shapes. The result can be zero, so a caller that needs a divisor must rule
    // that out.
    std::uint64_t next()
    {
        const unsigned run = static_cast<unsigned>(random_() % 64);
        switch (random_() % 6) {
        case 0:
            return random_() >> run;
        case 1:
            // The low bits are cleared and then bit number run is set, so the value ends in
            // exactly that many zeros: a run of 4 gives a value ending in 10000 in binary.
            return (random_() >> run << run) | (std::uint64_t{1} << run);
        case 2:
            return random_() | ((std::uint64_t{1} << run) - 1);
        case 3:
            // A run of 0 gives all ones, a run of 63 the top bit alone.
            return kAllOnes << run;
        case 4:
            return random_() % 1000 + 1;
        default:
            return random_();
        }
    }

private:
    std::mt19937_64 random_;
};

} // namespace

class UInt128Test : public QObject
{
    Q_OBJECT

private slots:
    void multipliesExactly_data();
    void multipliesExactly();
    void dividesExactly_data();
    void dividesExactly();
    void agreesWithTheCompilersIntegerOnMillionsOfValues();
};

void UInt128Test::multipliesExactly_data()
{
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<quint64>("high");
    QTest::addColumn<quint64>("low");

    QTest::newRow("zero") << quint64{0} << kAllOnes << quint64{0} << quint64{0};
    QTest::newRow("one") << quint64{1} << kAllOnes << quint64{0} << kAllOnes;
    // (2^64 - 1)^2 is 2^128 - 2^65 + 1, which leaves 2^64 - 2 in the high half and 1 in the low
    // half.
    QTest::newRow("largest squared") << kAllOnes << kAllOnes << kAllOnes - 1 << quint64{1};
    QTest::newRow("2^32 squared") << (quint64{1} << 32) << (quint64{1} << 32) << quint64{1}
                                  << quint64{0};
    // (2^32 - 1) * (2^32 + 1) is 2^64 - 1: the low half is full and nothing may spill into the
    // high half.
    QTest::newRow("carries in the middle")
        << quint64{0xFFFFFFFF} << quint64{0x100000001} << quint64{0} << kAllOnes;
    QTest::newRow("top bits") << kTopBit << kTopBit << (quint64{1} << 62) << quint64{0};
    QTest::newRow("10^19 squared")
        << quint64{10'000'000'000'000'000'000U} << quint64{10'000'000'000'000'000'000U}
        << quint64{0x4B3B4CA85A86C47A} << quint64{0x098A224000000000};
}

void UInt128Test::multipliesExactly()
{
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(quint64, high);
    QFETCH(quint64, low);

    for (const UInt128 product : {UInt128::productOnHalves(a, b), UInt128::product(a, b)}) {
        QCOMPARE(product.high(), high);
        QCOMPARE(product.low(), low);
    }
}

// In the last row, the dividend's high half divided by the divisor's top 32 bits gives 0xFFFFFFFE,
// but the quotient's upper piece is 0xFFFFFFFD, because the divisor's low bits count too.
void UInt128Test::dividesExactly_data()
{
    QTest::addColumn<quint64>("high");
    QTest::addColumn<quint64>("low");
    QTest::addColumn<quint64>("divisor");
    QTest::addColumn<quint64>("quotient");
    QTest::addColumn<quint64>("remainder");

    QTest::newRow("small") << quint64{0} << quint64{100} << quint64{7} << quint64{14} << quint64{2};
    // The high half is the divisor minus one, the largest for which the quotient still fits in 64
    // bits.
    QTest::newRow("largest quotient")
        << kAllOnes - 1 << kAllOnes << kAllOnes << kAllOnes << kAllOnes - 1;
    QTest::newRow("2^64 by 2") << quint64{1} << quint64{0} << quint64{2} << kTopBit << quint64{0};
    QTest::newRow("by one") << quint64{0} << kAllOnes << quint64{1} << kAllOnes << quint64{0};
    // The divisor's top bit set, as in the 80-bit division: 2^127 / (2^64 - 1).
    QTest::newRow("a significand by a significand")
        << kTopBit << quint64{0} << kAllOnes << kTopBit << kTopBit;
    // The dividend's top piece next to the divisor's: the first estimate is too large.
    QTest::newRow("estimate corrected")
        << quint64{0x7FFFFFFF00000000} << quint64{0} << quint64{0x800000000000FFFF}
        << quint64{0xFFFFFFFDFFFE0002} << quint64{0x0001FFFFFFFC0002};
}

void UInt128Test::dividesExactly()
{
    QFETCH(quint64, high);
    QFETCH(quint64, low);
    QFETCH(quint64, divisor);
    QFETCH(quint64, quotient);
    QFETCH(quint64, remainder);

    for (const UInt128::Division division : {UInt128::quotientOnHalves({high, low}, divisor),
                                             UInt128::quotient({high, low}, divisor)}) {
        QCOMPARE(division.quotient, quotient);
        QCOMPARE(division.remainder, remainder);
    }
}

// The forms on 32-bit pieces against the compiler's 128-bit integer where it has one; and
// everywhere, each quotient times its divisor plus its remainder gives the dividend back.
void UInt128Test::agreesWithTheCompilersIntegerOnMillionsOfValues()
{
    constexpr int kValues = 2'000'000;
    OperandSource source(0x128);
    int differences = 0;
    for (int i = 0; i < kValues; ++i) {
        const std::uint64_t a = source.next();
        const std::uint64_t b = source.next();
        const std::uint64_t divisor = std::max<std::uint64_t>(source.next(), 1);
        // The remainder operation keeps the high half below the divisor, as the 64-bit quotient
        // requires; the low half may be anything.
        const UInt128 dividend(source.next() % divisor, source.next());

        const UInt128 product = UInt128::productOnHalves(a, b);
        const UInt128::Division division = UInt128::quotientOnHalves(dividend, divisor);
        const UInt128 back =
            UInt128::productOnHalves(division.quotient, divisor) + UInt128(division.remainder);
        // Both conditions are needed: a quotient one too small with a remainder too large by the
        // divisor would also give the dividend back.
        bool same = back == dividend && division.remainder < divisor;
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 Native;
        // One factor is widened before the multiplication; a plain product of two 64-bit values
        // would lose its high half.
        const Native nativeProduct = Native{a} * b;
        const Native nativeDividend = (Native{dividend.high()} << 64) | dividend.low();
        same = same &&
               product == UInt128(static_cast<std::uint64_t>(nativeProduct >> 64),
                                  static_cast<std::uint64_t>(nativeProduct)) &&
               division.quotient == static_cast<std::uint64_t>(nativeDividend / divisor) &&
               division.remainder == static_cast<std::uint64_t>(nativeDividend % divisor);
#endif
        // The counter rises only for a mismatch, and the first ten are printed. Counting on
        // instead of stopping shows how widespread an error is.
        if (!same && ++differences <= 10) {
            qWarning("%llx × %llx, %llx:%llx / %llx", static_cast<unsigned long long>(a),
                     static_cast<unsigned long long>(b),
                     static_cast<unsigned long long>(dividend.high()),
                     static_cast<unsigned long long>(dividend.low()),
                     static_cast<unsigned long long>(divisor));
        }
    }
    qInfo("%d values, %d differences", kValues, differences);
    QCOMPARE(differences, 0);
}

QTEST_APPLESS_MAIN(UInt128Test)
#include "UInt128Test.moc"
