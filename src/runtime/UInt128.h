// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace runtime {

// An unsigned 128-bit integer on two 64-bit halves, for the 80-bit arithmetic: what it needs
// of shifts, sums and comparisons, the full product of two 64-bit numbers and the division
// of a 128-bit number by a 64-bit one. Nothing here depends on the processor: its width,
// its byte order or a 128-bit type of the compiler, which only the product and the quotient
// use where the compiler has one.
class UInt128
{
public:
    constexpr UInt128() = default;
    // Implicit, as a 64-bit integer widens.
    constexpr UInt128(std::uint64_t low) : low_(low) {}
    constexpr UInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // The number of zero bits above the highest one bit; 128 for zero.
    constexpr int leadingZeros() const
    {
        return high_ != 0 ? std::countl_zero(high_) : 64 + std::countl_zero(low_);
    }

    // All bits below bit `count` set (0 <= count <= 128).
    static constexpr UInt128 lowBits(int count)
    {
        return count >= 128 ? UInt128(~std::uint64_t{0}, ~std::uint64_t{0})
                            : (UInt128(1) << count) - 1;
    }

    // Shifts by 0 to 127 places.
    friend constexpr UInt128 operator<<(UInt128 x, int count)
    {
        if (count == 0) {
            return x;
        }
        if (count >= 64) {
            return {x.low_ << (count - 64), 0};
        }
        return {(x.high_ << count) | (x.low_ >> (64 - count)), x.low_ << count};
    }
    friend constexpr UInt128 operator>>(UInt128 x, int count)
    {
        if (count == 0) {
            return x;
        }
        if (count >= 64) {
            return {0, x.high_ >> (count - 64)};
        }
        return {x.high_ >> count, (x.low_ >> count) | (x.high_ << (64 - count))};
    }

    // Sums and differences modulo 2^128.
    friend constexpr UInt128 operator+(UInt128 a, UInt128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1U : 0U), low};
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b)
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1U : 0U), a.low_ - b.low_};
    }
    friend constexpr UInt128 operator&(UInt128 a, UInt128 b)
    {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }

    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    friend constexpr auto operator<=>(UInt128 a, UInt128 b)
    {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    // a × b, exactly. Inline: the drawing's products of places and lengths take it.
    static UInt128 product(std::uint64_t a, std::uint64_t b)
    {
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 Native;
        const Native wide = Native{a} * b;
        return {static_cast<std::uint64_t>(wide >> 64), static_cast<std::uint64_t>(wide)};
#else
        return productOnHalves(a, b);
#endif
    }

    struct Division
    {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };
    // The dividend divided by the divisor, whose quotient must fit 64 bits: the dividend's
    // high half is below the divisor.
    static Division quotient(UInt128 dividend, std::uint64_t divisor);

    // The same two on 32-bit pieces alone. product() and quotient() are these where the
    // compiler has no 128-bit integer; elsewhere the tests hold the two forms against each
    // other.
    static UInt128 productOnHalves(std::uint64_t a, std::uint64_t b);
    static Division quotientOnHalves(UInt128 dividend, std::uint64_t divisor);

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

} // namespace runtime
