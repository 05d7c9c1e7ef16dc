// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace runtime {

namespace {

// 5^0 to 5^13, the largest power of five that fits 32 bits: a power of ten is a power of five
// and a shift.
constexpr std::uint32_t kPowersOfFive[] = {1,       5,        25,        125,       625,
                                           3125,    15625,    78125,     390625,    1953125,
                                           9765625, 48828125, 244140625, 1220703125};
constexpr int kLargestStep = 13;

// A natural number of any size as 32-bit pieces, lowest first: what the exact scaling of an
// 80-bit number by a power of ten needs, and no more. Every step that drops something tells
// so, as the scaled number is rounded only once, at the end.
class Natural
{
public:
    explicit Natural(std::uint64_t value)
        : pieces_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    {
        trim();
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &piece : pieces_) {
            carry += std::uint64_t{piece} * factor;
            piece = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) {
            pieces_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void shiftLeft(int bits)
    {
        pieces_.insert(pieces_.begin(), static_cast<std::size_t>(bits / 32), 0);
        multiply(std::uint32_t{1} << (bits % 32));
    }

    // Whether a non-zero remainder was dropped.
    bool divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
            remainder = (remainder << 32) | *piece;
            *piece = static_cast<std::uint32_t>(remainder / divisor);
            remainder %= divisor;
        }
        trim();
        return remainder != 0;
    }

    // Whether a one bit was dropped.
    bool shiftRight(int bits)
    {
        const auto whole = std::min(static_cast<std::size_t>(bits / 32), pieces_.size());
        const bool droppedPieces =
            std::any_of(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(whole),
                        [](std::uint32_t piece) { return piece != 0; });
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(whole));
        return divide(std::uint32_t{1} << (bits % 32)) || droppedPieces;
    }

    // The number, if it fits 64 bits.
    std::optional<std::uint64_t> value() const
    {
        if (pieces_.size() > 2) {
            return std::nullopt;
        }
        const std::uint64_t low = pieces_.empty() ? 0 : pieces_[0];
        const std::uint64_t high = pieces_.size() < 2 ? 0 : pieces_[1];
        return (high << 32) | low;
    }

private:
    void trim()
    {
        while (!pieces_.empty() && pieces_.back() == 0) {
            pieces_.pop_back();
        }
    }

    std::vector<std::uint32_t> pieces_;
};

// significand × 2^power × 10^scale, doubled and cut to a whole number, if that fits 64 bits;
// `inexact` tells whether something was cut off. 10^scale is 5^scale × 2^scale. The exact
// steps come first; each cutting step after them cuts the exact quotient, as
// floor(floor(a / b) / c) = floor(a / (b × c)).
std::optional<std::uint64_t> doubledAndScaled(std::uint64_t significand, int power, int scale,
                                              bool &inexact)
{
    Natural number(significand);
    for (int left = scale; left > 0; left -= kLargestStep) {
        number.multiply(kPowersOfFive[std::min(left, kLargestStep)]);
    }
    // The divisions by the largest step's constant divisor become multiplications.
    constexpr std::uint32_t kLargestPower = kPowersOfFive[kLargestStep];
    const int shift = power + 1 + scale;
    inexact = false;
    if (shift >= 0) {
        number.shiftLeft(shift);
    } else {
        inexact = number.shiftRight(-shift);
    }
    int left = -scale;
    for (; left >= kLargestStep; left -= kLargestStep) {
        inexact = number.divide(kLargestPower) || inexact;
    }
    if (left > 0) {
        inexact = number.divide(kPowersOfFive[left]) || inexact;
    }
    return number.value();
}

// About log10 of significand × 2^power, the significand's top bit set, seldom one too small:
// log2 of the significand's 1.fraction is taken as 1 + fraction, and log10(2) as 78913 / 2^18.
int estimatedDecimalExponent(std::uint64_t significand, int power)
{
    constexpr int kFractionBits = 20;
    const std::int64_t binaryLog =
        (std::int64_t{power + 63} << kFractionBits) +
        static_cast<std::int64_t>((significand << 1) >> (64 - kFractionBits));
    return static_cast<int>((binaryLog * 78913) >> (18 + kFractionBits));
}

std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

} // namespace

DecimalDigits decimalDigits(const Extended &number, int count)
{
    const int shift = std::countl_zero(number.significand());
    const std::uint64_t significand = number.significand() << shift;
    const int power = std::max<int>(number.exponent(), 1) - Extended::kExponentBias - 63 - shift;
    const std::uint64_t smallest = powerOfTen(count - 1); // the count-digit numbers
    const std::uint64_t largest = smallest * 10;

    // The decimal exponent is estimated and then corrected until the scaled number has
    // exactly `count` digits before the point.
    int exponent = estimatedDecimalExponent(significand, power);
    bool inexact = false;
    std::uint64_t doubled = 0;
    while (true) {
        const std::optional<std::uint64_t> scaled =
            doubledAndScaled(significand, power, count - 1 - exponent, inexact);
        if (!scaled || *scaled / 2 >= largest) {
            ++exponent;
        } else if (*scaled / 2 < smallest) {
            --exponent;
        } else {
            doubled = *scaled;
            break;
        }
    }
    std::uint64_t digits = doubled / 2;
    const bool half = (doubled & 1U) != 0;
    if (half && (inexact || (digits & 1U) != 0)) {
        ++digits;
    }
    if (digits == largest) {
        digits = smallest;
        ++exponent;
    }
    return {std::to_string(digits), exponent};
}

} // namespace runtime
