// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/DecimalText.h"

#include "runtime/CodePoints.h"
#include "runtime/Exception.h"
#include "runtime/FloatEnvironment.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace runtime {

namespace {

// Reading of exponent digits stops before the next digit once the exponent has reached this.
constexpr int kExponentDigitsStop = 500;
// A larger decimal exponent is first scaled by 10^4096 on its own.
constexpr int kLargestPowerOfTen = 4096;

constexpr long double kSmallPowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L};

// The 80-bit values nearest to 10^8, 10^16, 10^32, ..., 10^4096, one for each bit of
// (decimal exponent div 8). The significands are exact 64-bit integers.
constexpr long double kLargePowersOfTen[] = {
    1e8L,
    1e16L,
    0x9DC5ADA82B70B59Ep+43L,
    0xC2781F49FFCFA6D5p+149L,
    0x93BA47C980E98CE0p+362L,
    0xAA7EEBFB9DF9DE8Ep+787L,
    0xE319A0AEA60E91C7p+1637L,
    0xC976758681750C17p+3338L,
    0x9E8B3B5DC53D5DE5p+6740L,
    0xC46052028A20979Bp+13543L,
};
constexpr long double kTenToThe4096 = kLargePowersOfTen[9];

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
long double powerOfTen(unsigned magnitude)
{
    long double power = kSmallPowersOfTen[magnitude % 8];
    unsigned bits = magnitude / 8;
    for (const long double factor : kLargePowersOfTen) {
        if (bits == 0) {
            break;
        }
        if (bits & 1U) {
            power *= factor;
        }
        bits >>= 1U;
    }
    return power;
}

long double scaleByPowerOfTen(long double value, int exponent)
{
    const bool divide = exponent < 0;
    auto magnitude = static_cast<unsigned>(std::abs(exponent));
    if (magnitude > kLargestPowerOfTen) {
        value = divide ? value / kTenToThe4096 : value * kTenToThe4096;
        magnitude -= kLargestPowerOfTen;
    }
    const long double power = powerOfTen(magnitude);
    return divide ? value / power : value * power;
}

std::optional<long double> evaluate(const DecimalNumber &number)
{
    const FloatEnvironment environment(FloatEnvironment::Mode::Conversion);
    long double value = 0;
    for (const int digit : number.digits) {
        value = value * 10;
        value = value + digit;
    }
    value = settled(scaleByPowerOfTen(value, number.exponent - number.fractionDigits));
    if (environment.raised(FE_OVERFLOW | FE_INVALID)) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

} // namespace

std::optional<long double> tryTextToFloat(QStringView text, char32_t separator)
{
    const QList<uint> ucs4 = firstCodePoints(text, kDecimalTextLength).toUcs4();
    const std::u32string examined(ucs4.begin(), ucs4.end());
    const std::optional<DecimalNumber> number = DecimalParser(examined, separator).parse();
    return number ? evaluate(*number) : std::nullopt;
}

long double textToFloat(QStringView text, char32_t separator)
{
    if (const std::optional<long double> value = tryTextToFloat(text, separator)) {
        return *value;
    }
    throw EConvertError(Msg::InvalidFloat, {text});
}

} // namespace runtime
