// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/UInt128.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace runtime {

// The floating-point faults that operations on Extended numbers signal, gathered until the
// caller looks. Nothing is ever raised as an exception here: the caller decides.
class FloatSignals
{
public:
    enum Signal : unsigned
    {
        Invalid = 1U << 0, // 0 × ∞, ∞ − ∞, 0 / 0, ∞ / ∞
        ZeroDivide = 1U << 1,
        Overflow = 1U << 2,  // the rounded result lies beyond the largest number: ∞
        Underflow = 1U << 3, // a tiny result that is also inexact
        Inexact = 1U << 4,
    };

    void raise(unsigned flags) { raised_ |= flags; }
    bool raised(unsigned flags) const { return (raised_ & flags) != 0; }
    unsigned all() const { return raised_; }

private:
    unsigned raised_ = 0;
};

// A number in the 80-bit extended format: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is explicit. The program's numbers are exact to the last
// bit on every processor: its arithmetic is done here, in integers, rounded once to nearest
// with ties to even on the full 64-bit significand, with the same results, flags,
// denormals and infinities as the x87 unit with 64-bit precision and every fault masked.
// Nothing depends on a processor's floating-point unit or its control word.
//
// The drawing adds, multiplies and compares millions of places: a sum or product of two
// normal numbers that is normal too is formed inline on 64-bit words, and comparisons are
// inline; everything else (zeros, denormals, infinities, not-a-numbers, results beyond the
// normal range) goes the general way.
class Extended
{
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF; // ∞ and not-a-number
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() = default;
    constexpr Extended(bool negative, std::uint16_t exponent, std::uint64_t significand)
        : significand_(significand), exponent_(exponent), negative_(negative)
    {}

    // significand × 2^power, exactly: the significand must have its top bit set, and the
    // number must lie in the normal range.
    static constexpr Extended fromSignificand(std::uint64_t significand, int power)
    {
        return {false, static_cast<std::uint16_t>(power + 63 + kExponentBias), significand};
    }
    // A whole number, exactly.
    static constexpr Extended fromInteger(std::uint64_t value)
    {
        if (value == 0) {
            return {};
        }
        const int shift = std::countl_zero(value);
        return fromSignificand(value << shift, -shift);
    }
    // numerator / denominator, rounded to nearest with ties to even, as the compiler rounds
    // a constant: fromQuotient(2, 100) is 0.02L of the x87 unit. Both lie in [1, 2^63).
    static constexpr Extended fromQuotient(std::uint64_t numerator, std::uint64_t denominator)
    {
        // Scaled by a power of two into [1, 2), then divided bit by bit: 64 bits, and the
        // remainder for the rounding.
        int power = 0;
        while (numerator >= 2 * denominator) {
            denominator <<= 1;
            ++power;
        }
        while (numerator < denominator) {
            numerator <<= 1;
            --power;
        }
        std::uint64_t significand = 0;
        for (int bit = 0; bit < 64; ++bit) {
            significand <<= 1;
            if (numerator >= denominator) {
                numerator -= denominator;
                significand |= 1U;
            }
            numerator <<= 1;
        }
        if (numerator > denominator || (numerator == denominator && (significand & 1U) != 0)) {
            ++significand;
            if (significand == 0) {
                significand = kIntegerBit;
                ++power;
            }
        }
        return fromSignificand(significand, power - 63);
    }

    // The nearest long double, for the x87 unit as the reference in tests and for the
    // benchmarks' floor: the same number where long double holds every 80-bit number (x87,
    // binary128), rounded where it is narrower (a double on armhf, a pair of doubles on
    // ppc64el).
    long double toLongDouble() const;
    // The nearest double (ties to even), as the x87 unit stores one: how pictures keep and
    // write their places. The same bits on every processor. A normal number that stays
    // normal is rounded inline on its 11 lowest bits; the carry of that rounding runs from
    // the fraction into the exponent of the double's bits, up to ∞.
    double toDouble() const
    {
        const int power = exponent_ - kExponentBias;
        if ((significand_ & kIntegerBit) == 0 || power < 1 - kDoubleBias || power > kDoubleBias) {
            return toDoubleAny();
        }
        constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedForDouble - 1);
        std::uint64_t bits = significand_ >> kDroppedForDouble;
        const std::uint64_t rest = significand_ & ((kHalf << 1) - 1);
        if (rest > kHalf || (rest == kHalf && (bits & 1U) != 0)) {
            ++bits;
        }
        // The integer bit, still in the bits, counts one in the exponent.
        bits += static_cast<std::uint64_t>(power + kDoubleBias - 1) << kDoubleFraction;
        return std::bit_cast<double>(bits | (negative_ ? kDoubleSign : 0));
    }
    // A double, exactly (a not-a-number made quiet).
    static Extended fromDouble(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto field = static_cast<int>((bits >> kDoubleFraction) & kDoubleMaxField);
        if (field == 0 || field == kDoubleMaxField) {
            return fromDoubleAny(value);
        }
        return {(bits & kDoubleSign) != 0,
                static_cast<std::uint16_t>(field - kDoubleBias + kExponentBias),
                bits << kDroppedForDouble | kIntegerBit};
    }

    bool negative() const { return negative_; }
    std::uint16_t exponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }

    bool isNan() const { return exponent_ == kMaxExponent && (significand_ << 1) != 0; }
    bool isInfinite() const { return exponent_ == kMaxExponent && (significand_ << 1) == 0; }
    bool isZero() const { return exponent_ == 0 && significand_ == 0; }

    constexpr Extended operator-() const { return {!negative_, exponent_, significand_}; }
    constexpr Extended magnitude() const { return {false, exponent_, significand_}; }

    // The ordering of numbers: −0 equals +0; a not-a-number is neither equal to, less nor
    // greater than any number, itself included.
    friend bool operator==(const Extended &a, const Extended &b)
    {
        if (a.isNan() || b.isNan()) {
            return false;
        }
        return (a.isZero() && b.isZero()) ||
               (a.negative_ == b.negative_ && a.exponent_ == b.exponent_ &&
                a.significand_ == b.significand_);
    }
    friend bool operator<(const Extended &a, const Extended &b)
    {
        if (a.isNan() || b.isNan() || a == b) {
            return false;
        }
        if (a.negative_ != b.negative_) {
            return a.negative_;
        }
        const bool smallerMagnitude = a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_
                                                                 : a.significand_ < b.significand_;
        return smallerMagnitude != a.negative_;
    }
    friend bool operator>(const Extended &a, const Extended &b) { return b < a; }
    friend bool operator<=(const Extended &a, const Extended &b) { return a < b || a == b; }
    friend bool operator>=(const Extended &a, const Extended &b) { return b <= a; }

    static Extended add(Extended a, Extended b, FloatSignals &flags)
    {
        Extended sum;
        return addsNormals(a, b, sum, flags) ? sum : addAny(a, b, flags);
    }
    static Extended multiply(Extended a, Extended b, FloatSignals &flags)
    {
        Extended product;
        return multipliesNormals(a, b, product, flags) ? product : multiplyAny(a, b, flags);
    }
    static Extended divide(Extended a, Extended b, FloatSignals &flags);
    // The square root, rounded once; of a negative number an invalid operation.
    static Extended squareRoot(Extended a, FloatSignals &flags);
    // a − n × divisor for the whole number n that a / divisor is when cut towards 0: exactly,
    // with a's sign, as the x87 unit's partial remainder gives it (fmod). Of ∞ an invalid
    // operation; a divisor of 0 is none.
    static Extended remainder(Extended a, std::uint32_t divisor, FloatSignals &flags);

private:
    // A double's fields: its exponent's bias and largest field (∞, not-a-number), its
    // fraction's bits below the integer bit, and so the bits of a significand that it drops.
    static constexpr int kDoubleBias = 1023;
    static constexpr int kDoubleMaxField = 0x7FF;
    static constexpr int kDoubleFraction = 52;
    static constexpr int kDroppedForDouble = 63 - kDoubleFraction;
    static constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kDoubleInfinity = std::uint64_t{kDoubleMaxField}
                                                     << kDoubleFraction;
    static constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << (kDoubleFraction - 1);

    // A normal number: its exponent within the range, its integer bit set.
    bool isNormal() const
    {
        return exponent_ - 1U < kMaxExponent - 1U && (significand_ & kIntegerBit) != 0;
    }
    // The significand `kept` with the bits below it, `rest` (its top bit worth half the last
    // place) and `sticky` (whether anything lies below those), rounded to nearest with ties to
    // even: `out`, when it is normal before and after the rounding; else false, and no flag
    // raised.
    static bool roundsNormal(bool negative, int exponent, std::uint64_t kept, std::uint64_t rest,
                             bool sticky, Extended &out, FloatSignals &flags)
    {
        if (exponent < 1) {
            return false; // a denormal keeps fewer places
        }
        const bool inexact = rest != 0 || sticky;
        if ((rest & kIntegerBit) != 0 && ((rest << 1) != 0 || sticky || (kept & 1U) != 0)) {
            ++kept;
            if (kept == 0) {
                kept = kIntegerBit;
                ++exponent;
            }
        }
        if (exponent >= kMaxExponent) {
            return false;
        }
        if (inexact) {
            flags.raise(FloatSignals::Inexact);
        }
        out = {negative, static_cast<std::uint16_t>(exponent), kept};
        return true;
    }
    // a + b where both and the sum are normal, or where one or both are zeros and the other
    // normal; else false, and no flag raised.
    static bool addsNormals(Extended a, Extended b, Extended &sum, FloatSignals &flags)
    {
        if (!a.isNormal() || !b.isNormal()) {
            if (a.isZero() || b.isZero()) {
                const Extended &other = a.isZero() ? b : a;
                if (other.isZero()) {
                    sum = {a.negative_ && b.negative_, 0, 0}; // −0 only of two
                    return true;
                }
                sum = other;
                return other.isNormal();
            }
            return false;
        }
        if (a.exponent_ < b.exponent_ ||
            (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
            std::swap(a, b);
        }
        const unsigned distance = unsigned{a.exponent_} - b.exponent_;
        if (distance > 65) {
            // Less than a quarter of a's last place: a, also next to a power of two.
            flags.raise(FloatSignals::Inexact);
            sum = a;
            return true;
        }
        if (distance >= 64) {
            return false;
        }
        // b's significand in a's 64 places and the 64 below them.
        const std::uint64_t high = b.significand_ >> distance;
        const std::uint64_t low = distance == 0 ? 0 : b.significand_ << (64 - distance);
        int exponent = a.exponent_;
        if (a.negative_ == b.negative_) {
            const std::uint64_t total = a.significand_ + high;
            if (total >= a.significand_) {
                return roundsNormal(a.negative_, exponent, total, low, false, sum, flags);
            }
            // A carry: one place up.
            return roundsNormal(a.negative_, exponent + 1, (total >> 1) | kIntegerBit,
                                (total << 63) | (low >> 1), (low & 1U) != 0, sum, flags);
        }
        // a − b on both words; a is the larger, so only a difference of a and b alike, or one
        // that cancels a's whole significand, leaves the first word empty.
        const std::uint64_t differenceHigh = a.significand_ - high - (low != 0 ? 1U : 0U);
        const std::uint64_t differenceLow = std::uint64_t{0} - low;
        if (differenceHigh == 0) {
            return false;
        }
        const int shift = std::countl_zero(differenceHigh);
        const std::uint64_t kept =
            shift == 0 ? differenceHigh
                       : (differenceHigh << shift) | (differenceLow >> (64 - shift));
        return roundsNormal(a.negative_, exponent - shift, kept, differenceLow << shift, false, sum,
                            flags);
    }
    // a × b where both and the product are normal, or where one is a zero and the other a
    // zero or normal; else false, and no flag raised.
    static bool multipliesNormals(Extended a, Extended b, Extended &product, FloatSignals &flags)
    {
        if (!a.isNormal() || !b.isNormal()) {
            const bool finite = (a.isZero() || a.isNormal()) && (b.isZero() || b.isNormal());
            product = {a.negative_ != b.negative_, 0, 0};
            return finite && (a.isZero() || b.isZero());
        }
        const UInt128 wide = UInt128::product(a.significand_, b.significand_);
        // The product of two significands lies in [2^126, 2^128).
        const int exponent = int{a.exponent_} + b.exponent_ - kExponentBias;
        const bool negative = a.negative_ != b.negative_;
        if ((wide.high() & kIntegerBit) != 0) {
            return roundsNormal(negative, exponent + 1, wide.high(), wide.low(), false, product,
                                flags);
        }
        return roundsNormal(negative, exponent, (wide.high() << 1) | (wide.low() >> 63),
                            wide.low() << 1, false, product, flags);
    }
    static Extended addAny(Extended a, Extended b, FloatSignals &flags);
    static Extended multiplyAny(Extended a, Extended b, FloatSignals &flags);
    double toDoubleAny() const;
    static Extended fromDoubleAny(double value);

    std::uint64_t significand_ = 0;
    std::uint16_t exponent_ = 0;
    bool negative_ = false;
};

} // namespace runtime
