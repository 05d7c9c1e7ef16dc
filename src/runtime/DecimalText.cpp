// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/DecimalText.h"

#include "runtime/CodePoints.h"
#include "runtime/Exception.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace runtime {

namespace {

// Reading of exponent digits stops before the next digit once the exponent has reached this.
constexpr int kExponentDigitsStop = 500;
// A larger decimal exponent is first scaled by 10^4096 on its own.
constexpr int kLargestPowerOfTen = 4096;

constexpr Extended kSmallPowersOfTen[] = {
    Extended::fromInteger(1),       Extended::fromInteger(10),       Extended::fromInteger(100),
    Extended::fromInteger(1000),    Extended::fromInteger(10000),    Extended::fromInteger(100000),
    Extended::fromInteger(1000000), Extended::fromInteger(10000000),
};

// The 80-bit values nearest to 10^8, 10^16, 10^32, ..., 10^4096, one for each bit of
// (decimal exponent div 8). The significands are exact 64-bit integers.
constexpr Extended kLargePowersOfTen[] = {
    Extended::fromSignificand(0xBEBC200000000000, -37), // 10^8
    Extended::fromSignificand(0x8E1BC9BF04000000, -10), // 10^16
    Extended::fromSignificand(0x9DC5ADA82B70B59E, 43),
    Extended::fromSignificand(0xC2781F49FFCFA6D5, 149),
    Extended::fromSignificand(0x93BA47C980E98CE0, 362),
    Extended::fromSignificand(0xAA7EEBFB9DF9DE8E, 787),
    Extended::fromSignificand(0xE319A0AEA60E91C7, 1637),
    Extended::fromSignificand(0xC976758681750C17, 3338),
    Extended::fromSignificand(0x9E8B3B5DC53D5DE5, 6740),
    Extended::fromSignificand(0xC46052028A20979B, 13543),
};
constexpr Extended kTenToThe4096 = kLargePowersOfTen[9];
constexpr Extended kTen = Extended::fromInteger(10);
constexpr Extended kDigits[] = {
    Extended::fromInteger(0), Extended::fromInteger(1), Extended::fromInteger(2),
    Extended::fromInteger(3), Extended::fromInteger(4), Extended::fromInteger(5),
    Extended::fromInteger(6), Extended::fromInteger(7), Extended::fromInteger(8),
    Extended::fromInteger(9),
};

// What the syntax check finds in a decimal text.
struct DecimalNumber
{
    bool negative = false;
    std::vector<int> digits; // integer and fraction digits, in order
    int fractionDigits = 0;
    int exponent = 0; // the written exponent, signed
};

class DecimalParser
{
public:
    DecimalParser(const std::u32string &text, char32_t separator)
        : text_(text), separator_(separator)
    {}

    std::optional<DecimalNumber> parse()
    {
        DecimalNumber number;
        skipSpaces();
        if (peek() == U'+' || peek() == U'-') {
            number.negative = take() == U'-';
        }
        bool sawMantissa = readDigits(number);
        if (peek() == separator_) {
            take();
            sawMantissa = true;
            number.fractionDigits = readDigits(number);
        }
        if (!sawMantissa) {
            return std::nullopt;
        }
        if (peek() == U'E' || peek() == U'e') {
            take();
            number.exponent = readExponent();
        }
        skipSpaces();
        if (pos_ != text_.size()) {
            return std::nullopt;
        }
        return number;
    }

private:
    static bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
    char32_t peek() const { return pos_ < text_.size() ? text_[pos_] : U'\0'; }
    char32_t take() { return text_[pos_++]; }

    void skipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_] == U' ') {
            ++pos_;
        }
    }

    // Appends the digits at the current place to `number`; returns how many there were.
    int readDigits(DecimalNumber &number)
    {
        int count = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            number.digits.push_back(static_cast<int>(take() - U'0'));
            ++count;
        }
        return count;
    }

    int readExponent()
    {
        bool negative = false;
        if (peek() == U'+' || peek() == U'-') {
            negative = take() == U'-';
        }
        int exponent = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_]) && exponent < kExponentDigitsStop) {
            exponent = exponent * 10 + static_cast<int>(take() - U'0');
        }
        return negative ? -exponent : exponent;
    }

    const std::u32string &text_;
    char32_t separator_;
    std::size_t pos_ = 0;
};

// 10^magnitude for magnitude <= 4096: the exact 10^(magnitude mod 8) times the nearest
// 80-bit values of the powers for each set bit of magnitude div 8, lowest bit first.
Extended powerOfTen(unsigned magnitude, FloatSignals &flags)
{
    Extended power = kSmallPowersOfTen[magnitude % 8];
    unsigned bits = magnitude / 8;
    for (const Extended &factor : kLargePowersOfTen) {
        if (bits == 0) {
            break;
        }
        if (bits & 1U) {
            power = Extended::multiply(power, factor, flags);
        }
        bits >>= 1U;
    }
    return power;
}

Extended scaleByPowerOfTen(Extended value, int exponent, FloatSignals &flags)
{
    const auto scale = exponent < 0 ? Extended::divide : Extended::multiply;
    auto magnitude = static_cast<unsigned>(std::abs(exponent));
    if (magnitude > kLargestPowerOfTen) {
        value = scale(value, kTenToThe4096, flags);
        magnitude -= kLargestPowerOfTen;
    }
    return scale(value, powerOfTen(magnitude, flags), flags);
}

// In the 80-bit arithmetic rounding to nearest, whatever the processor: digit by digit,
// then scaled once by the power of ten.
std::optional<Extended> evaluate(const DecimalNumber &number)
{
    FloatSignals flags;
    Extended value;
    for (const int digit : number.digits) {
        value = Extended::multiply(value, kTen, flags);
        value = Extended::add(value, kDigits[digit], flags);
    }
    value = scaleByPowerOfTen(value, number.exponent - number.fractionDigits, flags);
    if (flags.raised(FloatSignals::Overflow | FloatSignals::Invalid)) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

} // namespace

std::optional<Extended> tryTextToFloat(QStringView text, char32_t separator)
{
    const QList<uint> ucs4 = firstCodePoints(text, kDecimalTextLength).toUcs4();
    const std::u32string examined(ucs4.begin(), ucs4.end());
    const std::optional<DecimalNumber> number = DecimalParser(examined, separator).parse();
    return number ? evaluate(*number) : std::nullopt;
}

Extended textToFloat(QStringView text, char32_t separator)
{
    if (const std::optional<Extended> value = tryTextToFloat(text, separator)) {
        return *value;
    }
    throw EConvertError(Msg::InvalidFloat, {text});
}

} // namespace runtime
