// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Extended.h"

#include "runtime/UInt128.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace runtime {

namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// What an invalid operation gives: the negative quiet not-a-number of the x87 unit.
constexpr Extended kIndefinite(true, Extended::kMaxExponent, Extended::kIntegerBit | kQuietBit);

// A finite non-zero number as significand × 2^power, the significand's top bit set.
struct Unpacked
{
    std::uint64_t significand;
    int power;
};

Unpacked unpacked(const Extended &number)
{
    const int shift = std::countl_zero(number.significand());
    return {number.significand() << shift,
            std::max<int>(number.exponent(), 1) - Extended::kExponentBias - 63 - shift};
}

// Whether rounding to nearest, ties to even, goes up from `kept` with the dropped bits
// `rest` (worth `half` at the first dropped place) and `sticky` for non-zero bits below.
bool roundsUp(std::uint64_t kept, UInt128 rest, UInt128 half, bool sticky)
{
    return rest > half || (rest == half && (sticky || (kept & 1U) != 0));
}

// (significand + a fraction in (0, 1) when `sticky`) × 2^power, rounded once to the 80-bit
// format: to nearest with ties to even, denormal below the normal range, ∞ beyond it.
Extended rounded(bool negative, int power, UInt128 significand, bool sticky, FloatSignals &flags)
{
    const int leading = significand.leadingZeros();
    significand = significand << leading;
    power -= leading;
    // The leading bit is worth 2^(power + 127).
    int exponent = power + 127 + Extended::kExponentBias;
    const bool belowNormal = exponent < 1;
    // Tiny after rounding, as the x87 unit decides: rounded to 64 bits without a lower
    // limit on the exponent, it would still lie below the smallest normal number.
    bool tiny = belowNormal;
    if (exponent == 0) {
        const std::uint64_t top = significand.high();
        tiny = !(top == ~std::uint64_t{0} &&
                 roundsUp(top, significand.low(), UInt128{1} << 63, sticky));
    }
    const int dropped = belowNormal ? 64 + 1 - exponent : 64;
    if (belowNormal) {
        exponent = 0;
    }

    std::uint64_t kept = 0;
    bool inexact = true;
    bool up = false;
    if (dropped <= 128) {
        const UInt128 rest = significand & UInt128::lowBits(dropped);
        kept = dropped == 128 ? 0 : (significand >> dropped).low();
        inexact = rest != 0 || sticky;
        up = roundsUp(kept, rest, UInt128{1} << (dropped - 1), sticky);
    }
    if (up) {
        ++kept;
        if (kept == 0) { // a carry out of the significand
            kept = Extended::kIntegerBit;
            ++exponent;
        } else if (exponent == 0 && (kept & Extended::kIntegerBit) != 0) {
            exponent = 1; // rounded up into the normal range
        }
    }

    if (exponent >= Extended::kMaxExponent) {
        flags.raise(FloatSignals::Overflow | FloatSignals::Inexact);
        return {negative, Extended::kMaxExponent, Extended::kIntegerBit};
    }
    if (inexact) {
        flags.raise(FloatSignals::Inexact | (tiny ? FloatSignals::Underflow : 0U));
    }
    return {negative, static_cast<std::uint16_t>(exponent), kept};
}

// The result of an operation with a not-a-number operand: that one made quiet, or of two
// the one with the larger significand, the positive one of two alike. A signalling one is
// an invalid operation.
Extended notANumber(const Extended &a, const Extended &b, FloatSignals &flags)
{
    const auto signalling = [](const Extended &x) {
        return x.isNan() && (x.significand() & kQuietBit) == 0;
    };
    if (signalling(a) || signalling(b)) {
        flags.raise(FloatSignals::Invalid);
    }
    const auto larger = [](const Extended &x, const Extended &y) {
        return x.significand() != y.significand() ? x.significand() > y.significand()
                                                  : !x.negative();
    };
    const Extended &chosen = !b.isNan() || (a.isNan() && larger(a, b)) ? a : b;
    return {chosen.negative(), chosen.exponent(), chosen.significand() | kQuietBit};
}

Extended invalid(FloatSignals &flags)
{
    flags.raise(FloatSignals::Invalid);
    return kIndefinite;
}

} // namespace

Extended Extended::addAny(Extended a, Extended b, FloatSignals &flags)
{
    if (a.isNan() || b.isNan()) {
        return notANumber(a, b, flags);
    }
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative()) {
            return invalid(flags);
        }
        return a.isInfinite() ? a : b;
    }
    if (a.isZero() && b.isZero()) {
        return {a.negative() && b.negative(), 0, 0};
    }
    if (a.isZero() || b.isZero()) {
        return a.isZero() ? b : a;
    }

    Unpacked larger = unpacked(a);
    Unpacked smaller = unpacked(b);
    bool negative = a.negative();
    if (std::pair(larger.power, larger.significand) <
        std::pair(smaller.power, smaller.significand)) {
        std::swap(larger, smaller);
        negative = b.negative();
    }
    // Both significands 63 places up: the sum stays below 2^128, and a difference keeps
    // enough bits below the result's last place to round it correctly.
    const UInt128 large = UInt128{larger.significand} << 63;
    const UInt128 small = UInt128{smaller.significand} << 63;
    const int distance = larger.power - smaller.power;
    UInt128 aligned = 0;
    bool sticky = true;
    if (distance < 127) {
        aligned = small >> distance;
        sticky = (small & UInt128::lowBits(distance)) != 0;
    }
    const int power = larger.power - 63;
    if (a.negative() == b.negative()) {
        return rounded(negative, power, large + aligned, sticky, flags);
    }
    if (large == aligned && !sticky) {
        return {}; // x − x is +0 when rounding to nearest
    }
    // With dropped bits the subtrahend is a little larger than `aligned`.
    return rounded(negative, power, large - aligned - (sticky ? 1U : 0U), sticky, flags);
}

Extended Extended::multiplyAny(Extended a, Extended b, FloatSignals &flags)
{
    if (a.isNan() || b.isNan()) {
        return notANumber(a, b, flags);
    }
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isZero() || b.isZero()) {
            return invalid(flags);
        }
        return {negative, kMaxExponent, kIntegerBit};
    }
    if (a.isZero() || b.isZero()) {
        return {negative, 0, 0};
    }
    const Unpacked x = unpacked(a);
    const Unpacked y = unpacked(b);
    return rounded(negative, x.power + y.power, UInt128::product(x.significand, y.significand),
                   false, flags);
}

Extended Extended::divide(Extended a, Extended b, FloatSignals &flags)
{
    if (a.isNan() || b.isNan()) {
        return notANumber(a, b, flags);
    }
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite()) {
        return b.isInfinite() ? invalid(flags) : Extended(negative, kMaxExponent, kIntegerBit);
    }
    if (b.isInfinite()) {
        return {negative, 0, 0};
    }
    if (b.isZero()) {
        if (a.isZero()) {
            return invalid(flags);
        }
        flags.raise(FloatSignals::ZeroDivide);
        return {negative, kMaxExponent, kIntegerBit};
    }
    if (a.isZero()) {
        return {negative, 0, 0};
    }
    const Unpacked x = unpacked(a);
    const Unpacked y = unpacked(b);
    // x.significand × 2^64 / y.significand in two steps: the top quotient bit, then the 64
    // below it.
    const bool top = x.significand >= y.significand;
    const UInt128::Division below =
        UInt128::quotient({x.significand - (top ? y.significand : 0), 0}, y.significand);
    UInt128 quotient(top ? 1U : 0U, below.quotient);
    std::uint64_t remainder = below.remainder;
    int power = x.power - y.power - 64;
    // The quotient needs a bit below its 64 for the rounding: one more step if it has none.
    // Twice the remainder may not fit 64 bits; the remainder is below the divisor.
    if (!top) {
        const bool bit = remainder >= y.significand - remainder;
        quotient = (quotient << 1) + (bit ? 1U : 0U);
        remainder = bit ? remainder - (y.significand - remainder) : remainder << 1;
        --power;
    }
    return rounded(negative, power, quotient, remainder != 0, flags);
}

// The square root of significand × 2^power is that of a 128-bit integer beside an even
// power of two: the integer's root, found two bits at a time, has 64 bits, and its remainder
// decides the rounding (a root is never half-way between two numbers).
Extended Extended::squareRoot(Extended a, FloatSignals &flags)
{
    if (a.isNan()) {
        return notANumber(a, a, flags);
    }
    if (a.isZero() || (a.isInfinite() && !a.negative())) {
        return a;
    }
    if (a.negative()) {
        return invalid(flags);
    }
    const Unpacked x = unpacked(a);
    // The radicand lies in [2^126, 2^128), so its root in [2^63, 2^64).
    const int shift = (x.power & 1) == 0 ? 64 : 63;
    const UInt128 radicand = UInt128{x.significand} << shift;
    UInt128 rest = 0;
    std::uint64_t root = 0;
    for (int pair = 63; pair >= 0; --pair) {
        rest = (rest << 2) + ((radicand >> (2 * pair)).low() & 3U);
        const UInt128 trial = (UInt128{root} << 2) + 1U;
        root <<= 1;
        if (rest >= trial) {
            rest = rest - trial;
            root |= 1U;
        }
    }
    // The exact root is root + f, f in [0, 1): twice it is 2 root + 1 and a fraction when
    // f > 1/2, that is when the remainder exceeds root.
    const UInt128 twice = (UInt128{root} << 1) + (rest > root ? 1U : 0U);
    return rounded(false, (x.power - shift) / 2 - 1, twice, rest != 0, flags);
}

// A whole number's remainder from its significand and the powers of two modulo the divisor;
// below 2^63 the number's whole part alone is reduced, and its fraction kept.
Extended Extended::remainder(Extended a, std::uint32_t divisor, FloatSignals &flags)
{
    if (a.isNan()) {
        return notANumber(a, a, flags);
    }
    if (a.isInfinite() || divisor == 0) {
        return invalid(flags);
    }
    if (a.isZero()) {
        return a;
    }
    const Unpacked x = unpacked(a);
    std::uint64_t kept = 0;
    if (x.power >= 0) {
        kept = x.significand % divisor;
        std::uint64_t square = 2 % divisor; // 2^(2^k) modulo the divisor
        for (int power = x.power; power > 0; power >>= 1) {
            if ((power & 1) != 0) {
                kept = kept * square % divisor;
            }
            square = square * square % divisor;
        }
        const Extended whole = fromInteger(kept);
        return a.negative() ? -whole : whole;
    }
    if (x.power <= -64) {
        return a; // below 1
    }
    const int places = -x.power;
    const std::uint64_t fraction = x.significand & ((std::uint64_t{1} << places) - 1);
    kept = ((x.significand >> places) % divisor) << places | fraction;
    if (kept == 0) {
        return {a.negative(), 0, 0};
    }
    const int shift = std::countl_zero(kept);
    const Extended result = fromSignificand(kept << shift, x.power - shift);
    return a.negative() ? -result : result;
}

// Rounded once: a normal double keeps 53 bits, a denormal one those above 2^−1074. The bits
// of a double are its exponent field and fraction side by side, so a carry of the rounding
// into the next binade, or from the denormals into the normals, needs no care of its own.
double Extended::toDoubleAny() const
{
    const std::uint64_t sign = negative_ ? kDoubleSign : 0;
    if (exponent_ == kMaxExponent) {
        // A not-a-number is made quiet and keeps the top of its payload.
        return std::bit_cast<double>(isInfinite()
                                         ? sign | kDoubleInfinity
                                         : sign | kDoubleInfinity | kDoubleQuietBit |
                                               (significand_ << 1 >> (kDroppedForDouble + 1)));
    }
    if (significand_ == 0) {
        return std::bit_cast<double>(sign);
    }
    const Unpacked x = unpacked(*this);
    const int power = x.power + 63; // of the leading bit
    if (power > kDoubleBias) {
        return std::bit_cast<double>(sign | kDoubleInfinity);
    }
    const int dropped = kDroppedForDouble + std::max(0, 1 - kDoubleBias - power);
    if (dropped > 64) {
        return std::bit_cast<double>(sign); // below half the smallest denormal
    }
    std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
    const std::uint64_t rest = dropped == 64 ? x.significand : x.significand << (64 - dropped);
    if ((rest & kIntegerBit) != 0 && ((rest << 1) != 0 || (kept & 1U) != 0)) {
        ++kept;
    }
    if (power >= 1 - kDoubleBias) {
        kept += static_cast<std::uint64_t>(power + kDoubleBias - 1) << kDoubleFraction;
    }
    return std::bit_cast<double>(sign | std::min(kept, kDoubleInfinity));
}

Extended Extended::fromDoubleAny(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits & kDoubleSign) != 0;
    const auto field = static_cast<int>((bits >> kDoubleFraction) & kDoubleMaxField);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleFraction) - 1);
    if (field == kDoubleMaxField) {
        // ∞, or a not-a-number made quiet, as the x87 unit loads it.
        const std::uint64_t quiet = fraction != 0 ? kQuietBit : 0;
        return {negative, kMaxExponent, kIntegerBit | quiet | fraction << kDroppedForDouble};
    }
    if (field == 0 && fraction == 0) {
        return {negative, 0, 0};
    }
    // A denormal double is fraction × 2^−1074; a normal one has its integer bit above.
    const std::uint64_t significand =
        field == 0 ? fraction : fraction | std::uint64_t{1} << kDoubleFraction;
    const int shift = std::countl_zero(significand);
    const int power = std::max(field, 1) - kDoubleBias - kDoubleFraction - shift;
    const Extended magnitude = fromSignificand(significand << shift, power);
    return negative ? -magnitude : magnitude;
}

long double Extended::toLongDouble() const
{
    if (isNan()) {
        return negative_ ? -std::numeric_limits<long double>::quiet_NaN()
                         : std::numeric_limits<long double>::quiet_NaN();
    }
    if (isInfinite()) {
        return negative_ ? -std::numeric_limits<long double>::infinity()
                         : std::numeric_limits<long double>::infinity();
    }
    // The conversion of the significand is exact where long double has 64 bits or more, and
    // rounds to nearest where it has fewer; scaling it by a power of two is exact in range.
    const long double magnitude = std::ldexp(static_cast<long double>(significand_),
                                             std::max<int>(exponent_, 1) - kExponentBias - 63);
    return negative_ ? -magnitude : magnitude;
}

} // namespace runtime
