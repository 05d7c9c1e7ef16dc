// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Extended.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <utility>

namespace runtime {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// What an invalid operation gives: the negative quiet not-a-number of the x87 unit.
constexpr Extended kIndefinite(true, Extended::kMaxExponent, Extended::kIntegerBit | kQuietBit);

int leadingZeros(Wide value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? __builtin_clzll(high)
                     : 64 + __builtin_clzll(static_cast<std::uint64_t>(value));
}

// A finite non-zero number as significand × 2^power, the significand's top bit set.
struct Unpacked
{
    std::uint64_t significand;
    int power;
};

Unpacked unpacked(const Extended &number)
{
    const int shift = __builtin_clzll(number.significand());
    return {number.significand() << shift,
            std::max<int>(number.exponent(), 1) - Extended::kExponentBias - 63 - shift};
}

// Whether rounding to nearest, ties to even, goes up from `kept` with the dropped bits
// `rest` (worth `half` at the first dropped place) and `sticky` for non-zero bits below.
bool roundsUp(std::uint64_t kept, Wide rest, Wide half, bool sticky)
{
    return rest > half || (rest == half && (sticky || (kept & 1U) != 0));
}

// (significand + a fraction in (0, 1) when `sticky`) × 2^power, rounded once to the 80-bit
// format: to nearest with ties to even, denormal below the normal range, ∞ beyond it.
Extended rounded(bool negative, int power, Wide significand, bool sticky, FloatSignals &flags)
{
    const int leading = leadingZeros(significand);
    significand <<= leading;
    power -= leading;
    // The leading bit is worth 2^(power + 127).
    int exponent = power + 127 + Extended::kExponentBias;
    const bool belowNormal = exponent < 1;
    // Tiny after rounding, as the x87 unit decides: rounded to 64 bits without a lower
    // limit on the exponent, it would still lie below the smallest normal number.
    bool tiny = belowNormal;
    if (exponent == 0) {
        const auto top = static_cast<std::uint64_t>(significand >> 64);
        const Wide rest = significand & ~std::uint64_t{0};
        tiny = !(top == ~std::uint64_t{0} && roundsUp(top, rest, Wide{1} << 63, sticky));
    }
    const int dropped = belowNormal ? 64 + 1 - exponent : 64;
    if (belowNormal) {
        exponent = 0;
    }

    std::uint64_t kept = 0;
    bool inexact = true;
    bool up = false;
    if (dropped <= 128) {
        const Wide mask = dropped == 128 ? ~Wide{0} : (Wide{1} << dropped) - 1;
        const Wide rest = significand & mask;
        kept = dropped == 128 ? 0 : static_cast<std::uint64_t>(significand >> dropped);
        inexact = rest != 0 || sticky;
        up = roundsUp(kept, rest, Wide{1} << (dropped - 1), sticky);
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

bool operator==(const Extended &a, const Extended &b)
{
    if (a.isNan() || b.isNan()) {
        return false;
    }
    return (a.isZero() && b.isZero()) ||
           (a.negative() == b.negative() && a.exponent() == b.exponent() &&
            a.significand() == b.significand());
}

bool operator<(const Extended &a, const Extended &b)
{
    if (a.isNan() || b.isNan() || a == b) {
        return false;
    }
    if (a.negative() != b.negative()) {
        return a.negative();
    }
    const bool smallerMagnitude =
        std::pair(a.exponent(), a.significand()) < std::pair(b.exponent(), b.significand());
    return smallerMagnitude != a.negative();
}

Extended Extended::add(Extended a, Extended b, FloatSignals &flags)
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
    const Wide large = Wide{larger.significand} << 63;
    const Wide small = Wide{smaller.significand} << 63;
    const int distance = larger.power - smaller.power;
    Wide aligned = 0;
    bool sticky = true;
    if (distance < 127) {
        aligned = small >> distance;
        sticky = distance > 0 && (small & ((Wide{1} << distance) - 1)) != 0;
    }
    const int power = larger.power - 63;
    if (a.negative() == b.negative()) {
        return rounded(negative, power, large + aligned, sticky, flags);
    }
    if (large == aligned && !sticky) {
        return {}; // x − x is +0 when rounding to nearest
    }
    // With dropped bits the subtrahend is a little larger than `aligned`.
    return rounded(negative, power, large - aligned - (sticky ? 1 : 0), sticky, flags);
}

Extended Extended::multiply(Extended a, Extended b, FloatSignals &flags)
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
    return rounded(negative, x.power + y.power, Wide{x.significand} * y.significand, false, flags);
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
    const Wide dividend = Wide{x.significand} << 64;
    Wide quotient = dividend / y.significand;
    Wide remainder = dividend % y.significand;
    int power = x.power - y.power - 64;
    // The quotient needs a bit below its 64 for the rounding: one more step if it has none.
    if (quotient >> 64 == 0) {
        remainder <<= 1;
        const bool bit = remainder >= y.significand;
        quotient = (quotient << 1) | (bit ? 1U : 0U);
        remainder -= bit ? y.significand : 0;
        --power;
    }
    return rounded(negative, power, quotient, remainder != 0, flags);
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// The x87 unit's own format: the same ten bytes.
long double Extended::toLongDouble() const
{
    unsigned char bytes[sizeof(long double)] = {};
    const auto signAndExponent = static_cast<std::uint16_t>(exponent_ | (negative_ ? 0x8000 : 0));
    std::memcpy(bytes, &significand_, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Extended Extended::fromLongDouble(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return {(signAndExponent & 0x8000) != 0, static_cast<std::uint16_t>(signAndExponent & 0x7FFF),
            significand};
}

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__

// IEEE binary128 (arm64 and others): the same exponent range, and 112 fraction bits that
// hold the 63 below the integer bit; an 80-bit denormal is a binary128 denormal.
namespace {

constexpr int kFractionShift = 112 - 63;

Wide bitsOf(long double value)
{
    Wide bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

long double Extended::toLongDouble() const
{
    const Wide fraction = Wide{significand_ & ~kIntegerBit} << kFractionShift;
    const Wide bits = (Wide{negative_ ? 1U : 0U} << 127) | (Wide{exponent_} << 112) | fraction;
    long double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

Extended Extended::fromLongDouble(long double value)
{
    const Wide bits = bitsOf(value);
    const bool negative = (bits >> 127) != 0;
    const auto exponent = static_cast<std::uint16_t>((bits >> 112) & kMaxExponent);
    const Wide fraction = bits & ((Wide{1} << 112) - 1);
    if (exponent == kMaxExponent) {
        const auto top = static_cast<std::uint64_t>(fraction >> kFractionShift);
        return {negative, kMaxExponent,
                kIntegerBit | top | (fraction != 0 && top == 0 ? kQuietBit : 0)};
    }
    if (exponent == 0 && fraction == 0) {
        return {negative, 0, 0};
    }
    const Wide significand = exponent != 0 ? fraction | (Wide{1} << 112) : fraction;
    FloatSignals ignored;
    return rounded(negative, std::max<int>(exponent, 1) - kExponentBias - 112, significand, false,
                   ignored);
}

#else
#error "long double cannot hold every 80-bit number on this processor"
#endif

} // namespace runtime
