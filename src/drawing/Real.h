// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <cstdint>

namespace drawing {

// The drawing's numbers: places, lengths, headings. They are the protocol's 80-bit numbers,
// and every operation rounds once as runtime::Extended rounds, as the x87 unit does with
// 64-bit precision: a drawing is the same, bit for bit, on every processor. What an
// operation signals is not kept: the drawing checks its range itself (Turtle).
class Real
{
public:
    constexpr Real() = default;
    constexpr Real(runtime::Extended value) : value_(value) {}
    // A whole number, exactly.
    constexpr Real(std::int64_t value)
        : value_(value < 0 ? -runtime::Extended::fromInteger(0 - static_cast<std::uint64_t>(value))
                           : runtime::Extended::fromInteger(static_cast<std::uint64_t>(value)))
    {}
    constexpr Real(std::int32_t value) : Real(std::int64_t{value}) {}
    // numerator / denominator rounded to nearest, as a constant such as 0.02 is written.
    static constexpr Real quotient(std::uint64_t numerator, std::uint64_t denominator)
    {
        return runtime::Extended::fromQuotient(numerator, denominator);
    }
    static Real fromDouble(double value) { return runtime::Extended::fromDouble(value); }

    const runtime::Extended &extended() const { return value_; }
    // The nearest double: what pictures keep of a place and write.
    explicit operator double() const { return value_.toDouble(); }

    bool isZero() const { return value_.isZero(); }
    Real magnitude() const { return value_.magnitude(); }

    constexpr Real operator-() const { return -value_; }
    friend Real operator+(const Real &a, const Real &b)
    {
        runtime::FloatSignals ignored;
        return runtime::Extended::add(a.value_, b.value_, ignored);
    }
    friend Real operator-(const Real &a, const Real &b) { return a + -b; }
    friend Real operator*(const Real &a, const Real &b)
    {
        runtime::FloatSignals ignored;
        return runtime::Extended::multiply(a.value_, b.value_, ignored);
    }
    friend Real operator/(const Real &a, const Real &b)
    {
        runtime::FloatSignals ignored;
        return runtime::Extended::divide(a.value_, b.value_, ignored);
    }
    Real &operator+=(const Real &b) { return *this = *this + b; }
    Real &operator-=(const Real &b) { return *this = *this - b; }

    friend bool operator==(const Real &a, const Real &b) { return a.value_ == b.value_; }
    friend bool operator<(const Real &a, const Real &b) { return a.value_ < b.value_; }
    friend bool operator>(const Real &a, const Real &b) { return b.value_ < a.value_; }
    friend bool operator<=(const Real &a, const Real &b) { return a.value_ <= b.value_; }
    friend bool operator>=(const Real &a, const Real &b) { return b.value_ <= a.value_; }

private:
    runtime::Extended value_;
};

// The square root, rounded once.
inline Real squareRoot(const Real &value)
{
    runtime::FloatSignals ignored;
    return runtime::Extended::squareRoot(value.extended(), ignored);
}

} // namespace drawing
