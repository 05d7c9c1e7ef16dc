// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace runtime {

namespace {

// Just enough of an unsigned big integer to expand an 80-bit number exactly:
// 32-bit limbs, least significant first.
class BigUnsigned
{
public:
    explicit BigUnsigned(std::uint64_t value)
    {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        limbs_.push_back(static_cast<std::uint32_t>(value >> 32));
        trim();
    }

    void shiftLeft(int bits)
    {
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0U);
        const int rest = bits % 32;
        if (rest != 0) {
            multiplyBy(std::uint32_t{1} << rest);
        }
    }

    void multiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void multiplyByPowerOfFive(int exponent)
    {
        constexpr std::uint32_t kFiveToThe13 = 1220703125U; // the largest power below 2^32
        for (; exponent >= 13; exponent -= 13) {
            multiplyBy(kFiveToThe13);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 5;
        }
        multiplyBy(rest);
    }

    std::string toDecimal() const
    {
        constexpr std::uint32_t kChunk = 1000000000U; // nine digits at a time
        std::vector<std::uint32_t> rest = limbs_;
        std::string reversed;
        while (!rest.empty()) {
            std::uint64_t remainder = 0;
            for (auto limb = rest.rbegin(); limb != rest.rend(); ++limb) {
                const std::uint64_t current = (remainder << 32) | *limb;
                *limb = static_cast<std::uint32_t>(current / kChunk);
                remainder = current % kChunk;
            }
            while (!rest.empty() && rest.back() == 0) {
                rest.pop_back();
            }
            for (int i = 0; i < 9 && (!rest.empty() || remainder != 0); ++i) {
                reversed.push_back(static_cast<char>('0' + remainder % 10));
                remainder /= 10;
            }
        }
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

// All digits of a positive finite number, exactly: m × 2^e is (m << e) for e >= 0 and
// (m × 5^-e) / 10^-e otherwise.
DecimalDigits exactDigits(long double magnitude)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;

    BigUnsigned integer(significand);
    int decimalShift = 0;
    if (binaryExponent >= 0) {
        integer.shiftLeft(binaryExponent);
    } else {
        integer.multiplyByPowerOfFive(-binaryExponent);
        decimalShift = binaryExponent;
    }
    DecimalDigits result;
    result.digits = integer.toDecimal();
    result.pointPosition = static_cast<int>(result.digits.size()) + decimalShift;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

bool roundsUp(const std::string &digits, std::size_t count)
{
    if (digits.size() <= count || digits[count] < '5') {
        return false;
    }
    const bool exactHalf =
        digits[count] == '5' && digits.find_first_not_of('0', count + 1) == std::string::npos;
    const bool lastKeptOdd = count > 0 && (digits[count - 1] - '0') % 2 == 1;
    return !exactHalf || lastKeptOdd;
}

} // namespace

DecimalDigits DecimalDigits::rounded(long double magnitude, int count)
{
    DecimalDigits result = exactDigits(magnitude);
    const auto kept = static_cast<std::size_t>(count);
    const bool up = roundsUp(result.digits, kept);
    result.digits.resize(kept, '0');
    if (up) {
        auto place = result.digits.rbegin();
        for (; place != result.digits.rend() && *place == '9'; ++place) {
            *place = '0';
        }
        if (place == result.digits.rend()) {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.pointPosition;
        } else {
            ++*place;
        }
    }
    return result;
}

} // namespace runtime
