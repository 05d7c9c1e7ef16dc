// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ExtendedFields.h"
#include "common/X87Reference.h"

#include "runtime/Extended.h"

#include <QTest>

#include <bit>
#include <cfenv>
#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;
using runtime::Extended;
using runtime::FloatSignals;

namespace {

// The signals as letters: Invalid, Zero divide, Overflow, Underflow, Precision (inexact).
QString letters(unsigned flags)
{
    // The letters come out in table order, so expected texts must keep it: overflow with inexact
    // is "OP", never "PO". No signal gives an empty text.
    QString text;
    const std::pair<unsigned, char16_t> names[] = {
        {FloatSignals::Invalid, u'I'},  {FloatSignals::ZeroDivide, u'Z'},
        {FloatSignals::Overflow, u'O'}, {FloatSignals::Underflow, u'U'},
        {FloatSignals::Inexact, u'P'},
    };
    for (const auto &[flag, letter] : names) {
        if ((flags & flag) != 0) {
            text += letter;
        }
    }
    return text;
}

// The square root takes the first operand alone; the remainder's second operand is the
// whole number it divides by.
enum class Operation
{
    Add,
    Multiply,
    Divide,
    SquareRoot,
    Remainder,
};

// The divisor of a remainder: a whole number from 1 to 2^32 − 1.
std::uint32_t divisorOf(const Extended &whole)
{
    // The unbiased exponent is the place of the leading bit, so the shift drops what lies below
    // the units. For 360 (+4007.B400000000000000) it is 8, and the significand shifted right by 55
    // leaves 0x168. The exponent must lie between 0 and 31, otherwise the result is no whole
    // number of 32 bits.
    return static_cast<std::uint32_t>(whole.significand() >>
                                      (63 - (whole.exponent() - Extended::kExponentBias)));
}

// A result bit for bit, and the signals it raised.
struct Outcome
{
    Extended value;
    unsigned flags = 0;

    // Compared field by field, because == on the numbers takes +0 and -0 as equal and a
    // not-a-number as different from itself.
    bool operator==(const Outcome &other) const
    {
        return value.negative() == other.value.negative() &&
               value.exponent() == other.value.exponent() &&
               value.significand() == other.value.significand() && flags == other.flags;
    }
};

// QCOMPARE picks this overload by the argument's type, so a failed comparison shows both results
// as fields and signal letters.
char *toString(const Outcome &outcome)
{
    return QTest::toString(fields(outcome.value) + u' ' + letters(outcome.flags));
}

Outcome computed(Operation operation, const Extended &a, const Extended &b)
{
    // Fresh signals for each call, so the flags returned belong to this one operation.
    FloatSignals flags;
    Extended result;
    switch (operation) {
    case Operation::Add:
        result = Extended::add(a, b, flags);
        break;
    case Operation::Multiply:
        result = Extended::multiply(a, b, flags);
        break;
    case Operation::Divide:
        result = Extended::divide(a, b, flags);
        break;
    case Operation::SquareRoot:
        result = Extended::squareRoot(a, flags);
        break;
    case Operation::Remainder:
        // The software remainder takes a 32-bit integer, while the hardware side divides by the
        // same b as a long double; both see the same value only if b is a whole number in that
        // range.
        result = Extended::remainder(a, divisorOf(b), flags);
        break;
    }
    return {result, flags.all()};
}

// The same operation on the floating-point unit, with its flags.
Outcome onTheHardware(Operation operation, const Extended &a, const Extended &b)
{
    // The operands go through volatile variables so that the compiler can't compute the result in
    // advance, which would leave no flags behind. They are loaded before the flags are cleared, so
    // the conversion's own flags don't count.
    volatile long double x = toX87(a);
    volatile long double y = toX87(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    // std::fmod() truncates the quotient and keeps the sign of the first operand, which is the
    // rule the remainder rows expect.
    volatile long double result =
        operation == Operation::Add        ? x + y
        : operation == Operation::Multiply ? x * y
        : operation == Operation::Divide   ? x / y
        : operation == Operation::SquareRoot
            ? std::sqrt(static_cast<long double>(x))
            : std::fmod(static_cast<long double>(x), static_cast<long double>(y));
    // The flags are read before the result is converted back, so that fromX87() can't add to them.
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    const std::pair<int, unsigned> names[] = {
        {FE_INVALID, FloatSignals::Invalid},   {FE_DIVBYZERO, FloatSignals::ZeroDivide},
        {FE_OVERFLOW, FloatSignals::Overflow}, {FE_UNDERFLOW, FloatSignals::Underflow},
        {FE_INEXACT, FloatSignals::Inexact},
    };
    unsigned flags = 0;
    for (const auto &[hardware, flag] : names) {
        flags |= (raised & hardware) != 0 ? flag : 0U;
    }
    return {fromX87(result), flags};
}

// Operands that reach every corner: exponents anywhere, near each other, at both ends of
// the range; significands at random, with long runs of zeros (ties) or of ones (carries);
// now and then a zero, an infinity or a not-a-number.
class OperandSource
{
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    // Two operands; for a remainder the second a divisor, 360 now and then, and the first
    // mostly below 2^300 (the x87 unit takes a step for every 64 bits of the quotient).
    std::pair<Extended, Extended> next(Operation operation)
    {
        if (operation == Operation::Remainder) {
            // The low 32 bits of a random number, or 360 for one divisor in four. A random 0 is
            // turned into 1 below, since a divisor must be at least 1.
            const auto divisor = static_cast<std::uint32_t>(random_() % 4 == 0 ? 360 : random_());
            // Exponents from 70 below the bias to 299 above it, so the first operand usually lies
            // between 2^-70 and 2^300; one in eight may lie anywhere.
            const int exponent = random_() % 8 == 0 ? static_cast<int>(random_() % 0x7FFF)
                                                    : Extended::kExponentBias - 70 +
                                                          static_cast<int>(random_() % 370);
            return {operand(exponent), Extended::fromInteger(divisor == 0 ? 1 : divisor)};
        }
        const Extended a = operand(static_cast<int>(random_() % 0x7FFF));
        // Three choices in eight put b within about 70 binary places of a, where the 64-bit
        // significands overlap or just miss each other in a sum. Two mirror the exponent about the
        // bias, so that a product lands near 1. The other three pass -1, which leaves the exponent
        // to operand().
        const std::uint64_t choice = random_() % 8;
        const int near = static_cast<int>(a.exponent()) + static_cast<int>(random_() % 140) - 70;
        return {a, operand(choice < 3 ? near : choice < 5 ? 0x3FFF * 2 - near : -1)};
    }

private:
    Extended operand(int exponent)
    {
        // Kinds 0, 1 and 2 of 64 are the special values; kinds 3 to 9 discard the exponent asked
        // for and take one from the ranges below.
        const std::uint64_t kind = random_() % 64;
        if (kind == 0) {
            return {coin(), 0, 0};
        }
        if (kind == 1) {
            return {coin(), Extended::kMaxExponent, Extended::kIntegerBit};
        }
        if (kind == 2) {
            // The integer bit must be set, as the x87 unit treats a not-a-number without it as an
            // invalid encoding. The bit below it is random, so both quiet and signalling ones
            // occur.
            return {coin(), Extended::kMaxExponent, Extended::kIntegerBit | (random_() >> 1)};
        }
        // An exponent outside 0 to 0x7FFE also ends up here, so callers may pass -1 or a sum that
        // left the range.
        if (exponent < 0 || exponent >= Extended::kMaxExponent || kind < 10) {
            const std::uint64_t edge = random_() % 3;
            // A third each: anywhere, within 80 of the bottom including the denormals, or within
            // 80 of the top.
            exponent = edge == 0   ? static_cast<int>(random_() % 0x7FFF)
                       : edge == 1 ? static_cast<int>(random_() % 80)
                                   : 0x7FFE - static_cast<int>(random_() % 80);
        }
        std::uint64_t significand = random_();
        const std::uint64_t pattern = random_() % 4;
        // A run of 0 to 63 bits keeps both shifts below the 64 bits of the type, where they are
        // defined; a run of 0 changes nothing.
        const unsigned run = static_cast<unsigned>(random_() % 64);
        if (pattern == 1) {
            // Clears the lowest run bits. With few significant bits left, exact results and ties
            // become common, which purely random significands hardly ever give.
            significand = significand >> run << run;
        } else if (pattern == 2) {
            // Sets the lowest run bits, so that a rounding up carries through many places,
            // sometimes into the exponent.
            significand |= (std::uint64_t{1} << run) - 1;
        }
        // The integer bit must match the exponent: clear for zero and denormals, set for normal
        // numbers. Other combinations aren't what the unit itself produces, and a normal exponent
        // without the bit is an invalid operand to it.
        if (exponent == 0) {
            significand &= ~Extended::kIntegerBit;
        } else {
            significand |= Extended::kIntegerBit;
        }
        return {coin(), static_cast<std::uint16_t>(exponent), significand};
    }

    bool coin() { return (random_() & 1U) != 0; }

    // One generator serves exponents, significands and signs alike, so adding or removing a single
    // draw changes the operands that follow for the same seed.
    std::mt19937_64 random_;
};

constexpr int kValuesPerOperation = 1'000'000;

} // namespace

// Lets the enum travel through a test table's column. The macro specialises a template of the
// global scope, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class ExtendedTest : public QObject
{
    Q_OBJECT

private slots:
    // The tables state their results as literals and are checked on any processor; where the x87
    // unit is the reference, the same rows are also put to it. The tests on random values have no
    // expected results of their own and are skipped without the unit.
    void roundsAsTheX87Unit_data();
    void roundsAsTheX87Unit();
    void agreesWithTheHardwareOnMillionsOfValues_data();
    void agreesWithTheHardwareOnMillionsOfValues();
    void ordersAsTheHardware();
    void convertsToDoubleAsTheX87Unit_data();
    void convertsToDoubleAsTheX87Unit();
    void convertsDoublesAsTheHardware();
    void givesTheNearestLongDouble_data();
    void givesTheNearestLongDouble();
    void holdsItsNumbersInTheX87Unit_data();
    void holdsItsNumbersInTheX87Unit();
};

void ExtendedTest::roundsAsTheX87Unit_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("flags");

    const auto add = Operation::Add;
    const auto multiply = Operation::Multiply;
    const auto divide = Operation::Divide;
    // Notation of the fields: sign, biased exponent, then the 64-bit significand with its integer
    // bit written out. The bias is 3FFF, so this is 1.0 · 2^0; with C in front the significand is
    // 1.5.
    const QString one = u"+3FFF.8000000000000000"_s;
    const QString oneAndAHalf = u"+3FFF.C000000000000000"_s;
    const QString largest = u"+7FFE.FFFFFFFFFFFFFFFF"_s;
    const QString smallestNormal = u"+0001.8000000000000000"_s;
    const QString smallestDenormal = u"+0000.0000000000000001"_s;
    const QString half = u"+3FFE.8000000000000000"_s;
    const QString two = u"+4000.8000000000000000"_s;
    const QString infinity = u"+7FFF.8000000000000000"_s;

    // Ties to even.
    QTest::newRow("product tie, odd rounds up")
        << multiply << u"+3FFF.8000000000000001"_s << oneAndAHalf << u"+3FFF.C000000000000002"_s
        << u"P"_s;
    // The product is ...0004.5 in units of the last place. The lower neighbour 4 is even, so it
    // stays; the row above has 1.5 and goes up to 2.
    QTest::newRow("product tie, even stays")
        << multiply << u"+3FFF.8000000000000003"_s << oneAndAHalf << u"+3FFF.C000000000000004"_s
        << u"P"_s;
    // 3FBF is 64 below 3FFF: 2^-64 is half of the last place of 1.
    QTest::newRow("sum tie, even stays")
        << add << one << u"+3FBF.8000000000000000"_s << one << u"P"_s;
    QTest::newRow("sum tie, odd rounds up")
        << add << u"+3FFF.8000000000000001"_s << u"+3FBF.8000000000000000"_s
        << u"+3FFF.8000000000000002"_s << u"P"_s;
    QTest::newRow("sum just above a tie")
        << add << one << u"+3FBF.8000000000000001"_s << u"+3FFF.8000000000000001"_s << u"P"_s;
    // A tie on a significand of ones: it is odd and rounds up, the carry leaves all 64 bits zero,
    // and the result becomes 2.0 with the exponent raised by one.
    QTest::newRow("carry out of the significand")
        << add << u"+3FFF.FFFFFFFFFFFFFFFF"_s << u"+3FBF.8000000000000000"_s
        << u"+4000.8000000000000000"_s << u"P"_s;
    // 2^-200 is too small to change any bit of 1, but the result must still be reported as
    // inexact.
    QTest::newRow("difference far below, rounded away")
        << add << one << u"-3F37.8000000000000000"_s << one << u"P"_s;
    // Below 1 the places are 2^-64 apart, so taking away 2^-65 would be a tie and round to 1. The
    // lowest bit of the second operand pushes the difference just past the tie; an adder that
    // forgot the bits it shifted out would answer 1.
    QTest::newRow("difference just below a tie, by dropped bits")
        << add << one << u"-3FBE.8000000000000001"_s << u"+3FFE.FFFFFFFFFFFFFFFF"_s << u"P"_s;
    // Nearly everything cancels and 2^-64 remains. The subtraction must keep one bit below the
    // last place of 1, otherwise the result would be 0 or twice as large.
    QTest::newRow("difference of neighbours, exact")
        << add << one << u"-3FFE.FFFFFFFFFFFFFFFF"_s << u"+3FBF.8000000000000000"_s << u""_s;
    QTest::newRow("x - x is +0") << add << u"-4005.F000000000000000"_s
                                 << u"+4005.F000000000000000"_s << u"+0000.0000000000000000"_s
                                 << u""_s;
    QTest::newRow("-0 + -0 is -0")
        << add << u"-0000.0000000000000000"_s << u"-0000.0000000000000000"_s
        << u"-0000.0000000000000000"_s << u""_s;
    // The bits beyond the 64th go on as 1010..., more than half, so the last digit is B and not A.
    QTest::newRow("quotient, a third")
        << divide << one << u"+4000.C000000000000000"_s << u"+3FFD.AAAAAAAAAAAAAAAB"_s << u"P"_s;
    QTest::newRow("quotient, exact")
        << divide << u"+4002.F000000000000000"_s << two << u"+4001.F000000000000000"_s << u""_s;

    // The top of the range.
    QTest::newRow("largest times one") << multiply << largest << one << largest << u""_s;
    QTest::newRow("largest times two overflows")
        << multiply << largest << two << infinity << u"OP"_s;
    // The second operand is half of the last place of the largest number: a tie, and since the
    // significand is odd it rounds up, out of the range. The next row stays a trace under that
    // half and keeps the largest number.
    QTest::newRow("largest plus its last place overflows")
        << add << largest << u"+7FBE.8000000000000000"_s << infinity << u"OP"_s;
    QTest::newRow("largest plus less than half its last place")
        << add << largest << u"+7FBD.FFFFFFFFFFFFFFFF"_s << largest << u"P"_s;
    QTest::newRow("largest divided by a half overflows")
        << divide << largest << half << infinity << u"OP"_s;
    QTest::newRow("negative overflow")
        << multiply << u"-7FFE.8000000000000000"_s << two << u"-7FFF.8000000000000000"_s << u"OP"_s;

    // The bottom of the range: denormals, rounded once.
    QTest::newRow("smallest normal halved is an exact denormal")
        << multiply << smallestNormal << half << u"+0000.4000000000000000"_s << u""_s;
    // Halving shifts the significand right by one to ...0000.5; with even 0 below, the tie stays
    // and the lost bit raises underflow and inexact.
    QTest::newRow("denormal tie, even stays") << multiply << u"+0001.8000000000000001"_s << half
                                              << u"+0000.4000000000000000"_s << u"UP"_s;
    QTest::newRow("denormal tie, odd rounds up") << multiply << u"+0001.8000000000000003"_s << half
                                                 << u"+0000.4000000000000002"_s << u"UP"_s;
    // Exactly halfway between 0 and the smallest denormal, and 0 counts as even. The row after it
    // is just above halfway and rounds up.
    QTest::newRow("half the smallest denormal is 0")
        << multiply << smallestDenormal << half << u"+0000.0000000000000000"_s << u"UP"_s;
    QTest::newRow("a little more than half the smallest denormal")
        << multiply << smallestDenormal << u"+3FFE.8000000000000001"_s << smallestDenormal
        << u"UP"_s;
    QTest::newRow("far below the smallest denormal")
        << divide << smallestDenormal << largest << u"+0000.0000000000000000"_s << u"UP"_s;
    // Tiny or not is decided after rounding to 64 bits as if the exponent had no lower limit.
    QTest::newRow("rounded up into the normal range, tiny")
        << multiply << u"+0001.FFFFFFFFFFFFFFFF"_s << half << smallestNormal << u"UP"_s;
    // The product is (1 + 2^-63)(1 - 2^-63) = 1 - 2^-126 times the smallest normal number. Rounded
    // to 64 bits it is that number itself, so it isn't tiny and U stays away. The row above is
    // exact in 64 bits before it is denormalised, still below the limit, and therefore gets U.
    QTest::newRow("rounded up into the normal range, not tiny")
        << multiply << u"+0001.8000000000000001"_s << u"+3FFE.FFFFFFFFFFFFFFFE"_s << smallestNormal
        << u"P"_s;
    // Tiny but exact: underflow is signalled only together with a loss of bits.
    QTest::newRow("just below the normal range, exact")
        << multiply << u"+0001.FFFFFFFFFFFFFFFE"_s << half << u"+0000.7FFFFFFFFFFFFFFF"_s << u""_s;
    // The sum sets the integer bit, so the stored exponent must change from 0 to 1. Both stand for
    // the same power of two, hence no shift of the significand.
    QTest::newRow("denormals add up to a normal")
        << add << u"+0000.4000000000000000"_s << u"+0000.4000000000000000"_s << smallestNormal
        << u""_s;
    // 2^-16445 · 2^16383 = 2^-62. The leading zeros of the denormal have to be shifted out first
    // to give a normal significand.
    QTest::newRow("denormal times a large number")
        << multiply << smallestDenormal << u"+7FFE.8000000000000000"_s
        << u"+3FC1.8000000000000000"_s << u""_s;
    QTest::newRow("denormal halved, a tie")
        << divide << u"+0000.4000000000000003"_s << two << u"+0000.2000000000000002"_s << u"UP"_s;

    // Square roots (the second operand unused) and remainders by a whole divisor.
    const auto root = Operation::SquareRoot;
    const auto remainder = Operation::Remainder;
    const QString turn = u"+4007.B400000000000000"_s; // 360
    QTest::newRow("root of 2") << root << two << one << u"+3FFF.B504F333F9DE6484"_s << u"P"_s;
    QTest::newRow("root of a quarter, exact")
        << root << u"+3FFD.8000000000000000"_s << one << half << u""_s;
    // The root is a hair below the midpoint between 2^8192 and the number before it, so it rounds
    // down to a significand of ones and doesn't carry to 2^8192.
    QTest::newRow("root of the largest number")
        << root << largest << one << u"+5FFE.FFFFFFFFFFFFFFFF"_s << u"P"_s;
    // 2^-16445 has an odd exponent, so the root is √2 · 2^-8223, with the same significand as the
    // root of 2.
    QTest::newRow("root of the smallest denormal")
        << root << smallestDenormal << one << u"+1FE0.B504F333F9DE6484"_s << u"P"_s;
    QTest::newRow("root of -0 is -0")
        << root << u"-0000.0000000000000000"_s << one << u"-0000.0000000000000000"_s << u""_s;
    // The invalid operations in this table that get no not-a-number as operand answer with this
    // one: negative, quiet, with no further bits set.
    QTest::newRow("root of a negative number")
        << root << u"-3FFF.8000000000000000"_s << one << u"-7FFF.C000000000000000"_s << u"I"_s;
    QTest::newRow("a full turn and more")
        << remainder << u"+4007.B900000000000000"_s << turn << u"+4002.A000000000000000"_s << u""_s;
    // 360.5 leaves 0.5: only the divisor is whole, the first operand keeps its fraction.
    QTest::newRow("a fraction keeps its places")
        << remainder << u"+4007.B440000000000000"_s << turn << half << u""_s;
    // -5.25 comes back with its sign; the remainder isn't moved into the range from 0 to 360.
    QTest::newRow("below the divisor, unchanged")
        << remainder << u"-4001.A800000000000000"_s << turn << u"-4001.A800000000000000"_s << u""_s;
    // -720 divides evenly, and the zero takes the sign of the first operand.
    QTest::newRow("two turns back is -0")
        << remainder << u"-4008.B400000000000000"_s << turn << u"-0000.0000000000000000"_s << u""_s;
    // The remainder belongs to the stored number. 10^30 itself would leave 280, but the nearest
    // 80-bit number, whose last place is 2^36, leaves 312.
    QTest::newRow("10^30 degrees")
        << remainder << u"+4062.C9F2C9CD04674EDF"_s << turn << u"+4007.9C00000000000000"_s << u""_s;
    // The quotient has more than 16,000 bits, yet the remainder, 240, is exact, so no signal is
    // raised.
    QTest::newRow("the largest number of degrees")
        << remainder << largest << turn << u"+4006.F000000000000000"_s << u""_s;
    QTest::newRow("remainder of infinity")
        << remainder << infinity << turn << u"-7FFF.C000000000000000"_s << u"I"_s;

    // What no number answers.
    QTest::newRow("0 times infinity") << multiply << u"+0000.0000000000000000"_s << infinity
                                      << u"-7FFF.C000000000000000"_s << u"I"_s;
    QTest::newRow("infinity minus infinity")
        << add << infinity << u"-7FFF.8000000000000000"_s << u"-7FFF.C000000000000000"_s << u"I"_s;
    QTest::newRow("0 / 0") << divide << u"+0000.0000000000000000"_s << u"-0000.0000000000000000"_s
                           << u"-7FFF.C000000000000000"_s << u"I"_s;
    // An exact infinity: its sign comes from the two operands, and zero divide is raised without
    // overflow or inexact.
    QTest::newRow("1 / -0") << divide << one << u"-0000.0000000000000000"_s
                            << u"-7FFF.8000000000000000"_s << u"Z"_s;
    QTest::newRow("not-a-number passes")
        << multiply << u"+7FFF.C000000000000123"_s << two << u"+7FFF.C000000000000123"_s << u""_s;
    // The larger significand wins and brings its own sign along.
    QTest::newRow("of two not-a-numbers the larger")
        << add << u"+7FFF.C000000000000001"_s << u"-7FFF.C000000000000002"_s
        << u"-7FFF.C000000000000002"_s << u""_s;
    // Equal significands leave the choice to the sign. Both operands are signalling (the bit below
    // the integer bit is clear), so the result gets that bit set, 8 becoming C, and invalid is
    // raised.
    QTest::newRow("of two not-a-numbers alike the positive one")
        << multiply << u"-7FFF.8000000000080000"_s << u"+7FFF.8000000000080000"_s
        << u"+7FFF.C000000000080000"_s << u"I"_s;
    QTest::newRow("signalling not-a-number is made quiet")
        << add << one << u"-7FFF.8000000000000001"_s << u"-7FFF.C000000000000001"_s << u"I"_s;
}

void ExtendedTest::roundsAsTheX87Unit()
{
    QFETCH(Operation, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, result);
    QFETCH(QString, flags);

    // Computed once and checked twice: against the row's literals, then, where possible, against
    // the x87 unit, which also confirms the literals themselves.
    const Outcome ours = computed(operation, fromFields(a), fromFields(b));
    QCOMPARE(fields(ours.value), result);
    QCOMPARE(letters(ours.flags), flags);
    if (kX87IsReference) {
        QCOMPARE(onTheHardware(operation, fromFields(a), fromFields(b)), ours);
    }
}

void ExtendedTest::agreesWithTheHardwareOnMillionsOfValues_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("sums") << Operation::Add;
    QTest::newRow("products") << Operation::Multiply;
    QTest::newRow("quotients") << Operation::Divide;
    QTest::newRow("square roots") << Operation::SquareRoot;
    QTest::newRow("remainders") << Operation::Remainder;
}

void ExtendedTest::agreesWithTheHardwareOnMillionsOfValues()
{
    QFETCH(Operation, operation);
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit: the rows above check the arithmetic.");
    }
    // The operation's number enters the seed, so each row draws a sequence of its own that is the
    // same on each run. Reordering the enum would change these sequences.
    OperandSource source(0x5EED + static_cast<std::uint64_t>(operation));
    int differences = 0;
    for (int i = 0; i < kValuesPerOperation; ++i) {
        const auto [a, b] = source.next(operation);
        const Outcome ours = computed(operation, a, b);
        const Outcome hardware = onTheHardware(operation, a, b);
        // The counter goes up for each difference, while only the first ten are printed.
        if (ours != hardware && ++differences <= 10) {
            qWarning("%s %s: %s, the hardware %s", qPrintable(fields(a)), qPrintable(fields(b)),
                     toString(ours), toString(hardware));
        }
    }
    qInfo("%d values, %d differences", kValuesPerOperation, differences);
    QCOMPARE(differences, 0);
}

void ExtendedTest::ordersAsTheHardware()
{
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit.");
    }
    OperandSource source(0x0DE5);
    int differences = 0;
    for (int i = 0; i < kValuesPerOperation; ++i) {
        const auto [a, b] = source.next(Operation::Add);
        const long double x = toX87(a);
        const long double y = toX87(b);
        // Both directions and equality are compared, which covers the unordered case: with a
        // not-a-number all three are false on both sides.
        const bool same = (a < b) == (x < y) && (b < a) == (y < x) && (a == b) == (x == y);
        differences += same ? 0 : 1;
    }
    QCOMPARE(differences, 0);
}

void ExtendedTest::convertsToDoubleAsTheX87Unit_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<quint64>("bits"); // of the double

    // A double keeps 53 of the 64 significand bits and drops the lowest 11, so 0x400 is the tie
    // and 0x800 one unit of the last place kept. Here the place above the tie is 0, which is even.
    QTest::newRow("tie, even stays") << u"+3FFF.8000000000000400"_s << quint64{0x3FF0000000000000};
    QTest::newRow("tie, odd rounds up")
        << u"+3FFF.8000000000000C00"_s << quint64{0x3FF0000000000002};
    QTest::newRow("just above a tie") << u"+3FFF.8000000000000401"_s << quint64{0x3FF0000000000001};
    // 53 ones and a tie: the carry clears the significand and raises the exponent, from just under
    // 2 to 2.
    QTest::newRow("carry into the exponent")
        << u"+3FFF.FFFFFFFFFFFFFC00"_s << quint64{0x4000000000000000};
    QTest::newRow("the largest double")
        << u"+43FE.FFFFFFFFFFFFF800"_s << quint64{0x7FEFFFFFFFFFFFFF};
    // The same carry at the top exponent has no finite double to go to and gives infinity.
    QTest::newRow("rounded up to infinity")
        << u"+43FE.FFFFFFFFFFFFFC00"_s << quint64{0x7FF0000000000000};
    QTest::newRow("beyond the doubles")
        << u"-43FF.8000000000000000"_s << quint64{0xFFF0000000000000};
    QTest::newRow("the smallest normal double")
        << u"+3C01.8000000000000000"_s << quint64{0x0010000000000000};
    // 1.5 · 2^-1023 lies below the normal doubles, which begin at 2^-1022, so the leading bit
    // moves into the stored fraction and the exponent field is 0.
    QTest::newRow("a denormal double")
        << u"+3C00.C000000000000000"_s << quint64{0x000C000000000000};
    QTest::newRow("rounded up into the normal doubles")
        << u"+3C00.FFFFFFFFFFFFFFFF"_s << quint64{0x0010000000000000};
    QTest::newRow("the smallest denormal double")
        << u"+3BCD.8000000000000000"_s << quint64{0x0000000000000001};
    // 2^-1075 is halfway between 0 and the smallest denormal double; the tie goes to 0, and one
    // more bit in the next row tips it up.
    QTest::newRow("half of it, a tie, is 0")
        << u"+3BCC.8000000000000000"_s << quint64{0x0000000000000000};
    QTest::newRow("a little more than half of it")
        << u"+3BCC.8000000000000001"_s << quint64{0x0000000000000001};
    // Far too small for a double, but the sign survives.
    QTest::newRow("an 80-bit denormal is -0")
        << u"-0000.0000000000000001"_s << quint64{0x8000000000000000};
    // The payload 0x123 lies in the 11 bits a double has no room for, so only the quiet bit
    // remains.
    QTest::newRow("not-a-number") << u"+7FFF.C000000000000123"_s << quint64{0x7FF8000000000000};
    QTest::newRow("the drawing's degree in radians")
        << u"+3FF9.8EFA351294E9C8AE"_s << quint64{0x3F91DF46A2529D39};
}

// The same bits on every processor; fromDouble() brings every double back exactly.
void ExtendedTest::convertsToDoubleAsTheX87Unit()
{
    QFETCH(QString, number);
    QFETCH(quint64, bits);

    const Extended x = fromFields(number);
    // Compared as bits, so that the sign of a zero counts and a not-a-number can equal itself.
    QCOMPARE(std::bit_cast<quint64>(x.toDouble()), bits);
    if (!x.isNan()) {
        QCOMPARE(std::bit_cast<quint64>(Extended::fromDouble(x.toDouble()).toDouble()), bits);
    }
    if (kX87IsReference) {
        // The store into a volatile double makes the unit round from 80 to 64 bits at this point;
        // without it the value might stay in a register at full precision.
        volatile long double onX87 = toX87(x);
        const volatile double stored = onX87;
        QCOMPARE(std::bit_cast<quint64>(static_cast<double>(stored)), bits);
    }
}

// Both ways between doubles and 80-bit numbers, for numbers of every exponent and any 64
// bits taken as a double.
void ExtendedTest::convertsDoublesAsTheHardware()
{
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit: the rows above check the conversion.");
    }
    OperandSource source(0xD0B1E);
    std::mt19937_64 random(0xD0B1E);
    int differences = 0;
    for (int i = 0; i < kValuesPerOperation; ++i) {
        // Near the doubles' range a third of the time, where they round to denormals or ∞.
        Extended a = source.next(Operation::Add).first;
        // Zeros, infinities and not-a-numbers are left as they are, since a new exponent would
        // turn them into ordinary numbers and take them out of the comparison.
        if (i % 3 == 0 && !a.isNan() && !a.isInfinite() && !a.isZero()) {
            // Exponents of ±1000 to ±1089 straddle the limits of the doubles, 2^1024 above and
            // 2^-1022 below, where denormals begin. The parity of i alternates between the two
            // ends.
            const auto exponent = static_cast<std::uint16_t>(
                Extended::kExponentBias + (i % 2 == 0 ? -1 : 1) * (1000 + random() % 90));
            // A denormal has no integer bit, but with its new exponent it needs one.
            a = {a.negative(), exponent, a.significand() | Extended::kIntegerBit};
        }
        volatile long double onX87 = toX87(a);
        const volatile double stored = onX87;
        const double converted = stored;
        differences +=
            std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(converted) ? 0 : 1;
        // Random bits reach denormals, infinities and not-a-numbers as well, and each must widen
        // to the same 80-bit fields as on the unit.
        const auto any = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        volatile double loaded = any;
        const volatile long double widened = loaded;
        const Extended exact = Extended::fromDouble(any);
        const Extended hardware = fromX87(widened);
        differences += exact.negative() == hardware.negative() &&
                               exact.exponent() == hardware.exponent() &&
                               exact.significand() == hardware.significand()
                           ? 0
                           : 1;
    }
    QCOMPARE(differences, 0);
}

void ExtendedTest::givesTheNearestLongDouble_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("value"); // as long double

    QTest::newRow("one") << u"+3FFF.8000000000000000"_s << u"1"_s;
    QTest::newRow("-1.5") << u"-3FFF.C000000000000000"_s << u"-1.5"_s;
    // The printed value doesn't show the sign of this zero; std::signbit() in the test checks it
    // against the text of the number.
    QTest::newRow("-0") << u"-0000.0000000000000000"_s << u"0"_s;
    QTest::newRow("a third") << u"+3FFD.AAAAAAAAAAAAAAAB"_s << u"0.333333"_s;
    QTest::newRow("2^64 - 1") << u"+403E.FFFFFFFFFFFFFFFF"_s << u"1.84467e+19"_s;
    QTest::newRow("infinity") << u"-7FFF.8000000000000000"_s << u"-inf"_s;
    QTest::newRow("not-a-number") << u"+7FFF.C000000000000000"_s << u"nan"_s;
}

// The drawing's numbers: the same number where long double holds it, else the nearest.
void ExtendedTest::givesTheNearestLongDouble()
{
    QFETCH(QString, number);
    QFETCH(QString, value);

    const long double converted = fromFields(number).toLongDouble();
    // Six digits are few enough to come out the same whether long double has 64 bits of precision
    // or only those of a double.
    QCOMPARE(QString::number(static_cast<double>(converted), 'g', 6), value);
    QCOMPARE(std::signbit(converted), number.startsWith(u'-'));
}

void ExtendedTest::holdsItsNumbersInTheX87Unit_data()
{
    QTest::addColumn<QString>("number");

    QTest::newRow("one") << u"+3FFF.8000000000000000"_s;
    QTest::newRow("-1.5") << u"-3FFF.C000000000000000"_s;
    QTest::newRow("-0") << u"-0000.0000000000000000"_s;
    QTest::newRow("64 bits") << u"+403E.FFFFFFFFFFFFFFFF"_s;
    QTest::newRow("largest") << u"+7FFE.FFFFFFFFFFFFFFFF"_s;
    QTest::newRow("smallest normal") << u"+0001.8000000000000000"_s;
    QTest::newRow("denormal") << u"+0000.4000000000000001"_s;
    // The lowest bit of the format: it survives only if the conversion neither flushes denormals
    // to zero nor passes through a double.
    QTest::newRow("smallest denormal") << u"-0000.0000000000000001"_s;
    QTest::newRow("infinity") << u"-7FFF.8000000000000000"_s;
}

// Where long double is the x87 format, toLongDouble() gives the same number exactly.
void ExtendedTest::holdsItsNumbersInTheX87Unit()
{
    QFETCH(QString, number);
    if (!kX87IsReference) {
        QSKIP("The processor has no x87 unit.");
    }
    const Extended x = fromFields(number);
    QCOMPARE(fields(fromX87(x.toLongDouble())), number);
    // The round trip through the helpers alone. The comparisons with the hardware rest on toX87()
    // and fromX87() losing nothing, so a failure here would put their results in doubt too.
    QCOMPARE(fields(fromX87(toX87(x))), number);
}

QTEST_APPLESS_MAIN(ExtendedTest)
#include "ExtendedTest.moc"
