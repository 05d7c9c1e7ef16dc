// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/UInt128.h"

namespace runtime {

namespace {

constexpr std::uint64_t kPiece = std::uint64_t{1} << 32;
constexpr std::uint64_t kLowPiece = kPiece - 1;

} // namespace

#ifdef __SIZEOF_INT128__

__extension__ typedef unsigned __int128 Native;

UInt128::Division UInt128::quotient(UInt128 dividend, std::uint64_t divisor)
{
    const Native wide = (Native{dividend.high()} << 64) | dividend.low();
    return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}

#else

UInt128::Division UInt128::quotient(UInt128 dividend, std::uint64_t divisor)
{
    return quotientOnHalves(dividend, divisor);
}

#endif

// Four products of 32-bit pieces, each of which fits 64 bits, added up with their carries.
UInt128 UInt128::productOnHalves(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t lowLow = (a & kLowPiece) * (b & kLowPiece);
    const std::uint64_t lowHigh = (a & kLowPiece) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kLowPiece);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowPiece) + (highLow & kLowPiece);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLowPiece)};
}

// Long division in base 2^32 of a four-piece dividend by a two-piece divisor (Knuth's
// algorithm D, as in Hacker's Delight): the divisor is shifted until its top bit is set, so
// that each estimated quotient piece is at most two too large.
UInt128::Division UInt128::quotientOnHalves(UInt128 dividend, std::uint64_t divisor)
{
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & kLowPiece;
    const UInt128 shifted = dividend << shift;
    const std::uint64_t top = shifted.high();
    const std::uint64_t next = shifted.low() >> 32;
    const std::uint64_t last = shifted.low() & kLowPiece;

    // One quotient piece of (high × 2^32 + piece) / divisor, where that quotient is below 2^32.
    const auto quotientPiece = [&](std::uint64_t high, std::uint64_t piece) {
        std::uint64_t estimate = high / divisorHigh;
        std::uint64_t rest = high - estimate * divisorHigh;
        while (estimate >= kPiece || estimate * divisorLow > ((rest << 32) | piece)) {
            --estimate;
            rest += divisorHigh;
            if (rest >= kPiece) {
                break;
            }
        }
        return estimate;
    };
    const std::uint64_t quotientHigh = quotientPiece(top, next);
    const std::uint64_t middle = ((top << 32) | next) - quotientHigh * divisor;
    const std::uint64_t quotientLow = quotientPiece(middle, last);
    const std::uint64_t remainder = ((middle << 32) | last) - quotientLow * divisor;
    return {(quotientHigh << 32) | quotientLow, remainder >> shift};
}

} // namespace runtime
