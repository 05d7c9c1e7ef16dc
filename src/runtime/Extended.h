// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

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
    static constexpr Extended fromInteger(std::uint32_t value)
    {
        if (value == 0) {
            return {};
        }
        int shift = 0;
        while (((std::uint64_t{value} << shift) & kIntegerBit) == 0) {
            ++shift;
        }
        return fromSignificand(std::uint64_t{value} << shift, -shift);
    }

    // The nearest long double, for what computes in the processor's own arithmetic (the
    // drawing): the same number where long double holds every 80-bit number (x87, binary128),
    // rounded where it is narrower (a double on armhf, a pair of doubles on ppc64el).
    long double toLongDouble() const;

    bool negative() const { return negative_; }
    std::uint16_t exponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }

    bool isNan() const { return exponent_ == kMaxExponent && (significand_ << 1) != 0; }
    bool isInfinite() const { return exponent_ == kMaxExponent && (significand_ << 1) == 0; }
    bool isZero() const { return exponent_ == 0 && significand_ == 0; }

    Extended operator-() const { return {!negative_, exponent_, significand_}; }
    Extended magnitude() const { return {false, exponent_, significand_}; }

    // The ordering of numbers: −0 equals +0; a not-a-number is neither equal to, less nor
    // greater than any number, itself included.
    friend bool operator==(const Extended &a, const Extended &b);
    friend bool operator<(const Extended &a, const Extended &b);
    friend bool operator>(const Extended &a, const Extended &b) { return b < a; }
    friend bool operator<=(const Extended &a, const Extended &b) { return a < b || a == b; }
    friend bool operator>=(const Extended &a, const Extended &b) { return b <= a; }

    static Extended add(Extended a, Extended b, FloatSignals &flags);
    static Extended multiply(Extended a, Extended b, FloatSignals &flags);
    static Extended divide(Extended a, Extended b, FloatSignals &flags);

private:
    std::uint64_t significand_ = 0;
    std::uint16_t exponent_ = 0;
    bool negative_ = false;
};

} // namespace runtime
