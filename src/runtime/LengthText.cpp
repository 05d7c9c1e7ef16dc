// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/LengthText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

namespace {

// The number is first expanded into this many significant digits (rounded ties to even),
// and only then rounded to the digits that are shown.
constexpr int kExpansionDigits = 18;
// At most this many digits are shown; a longer whole number takes the scientific form.
constexpr int kShownDigits = 3;

// Significant decimal digits and the power of ten of the first one.
struct ShownNumber
{
    std::string digits;
    int exponent = 0;
};

// A finite magnitude in kExpansionDigits significant digits, exactly rounded.
ShownNumber expanded(long double magnitude)
{
    // long double holds every 80-bit number exactly on each processor the layer builds for
    // (Extended.cpp says which), and to_chars rounds the exact value to nearest in every
    // rounding mode.
    // "d.ddddddddddddddddde-dddd", in every locale
    char text[32];
    const char *const end = std::to_chars(std::begin(text), std::end(text), magnitude,
                                          std::chars_format::scientific, kExpansionDigits - 1)
                                .ptr;
    constexpr std::size_t kFractionDigits = kExpansionDigits - 1;
    ShownNumber number{text[0] + std::string(text + 2, kFractionDigits)};
    const char *exponent = text + 2 + kFractionDigits + 1;
    exponent += *exponent == '+' ? 1 : 0;
    std::from_chars(exponent, end, number.exponent);
    return number;
}

ShownNumber shownNumber(long double magnitude)
{
    const ShownNumber expansion = expanded(magnitude);
    // The number of digits before the decimal point: negative or zero below 1.
    const int pointPosition = expansion.exponent + 1;
    const int kept = std::clamp(pointPosition, 0, kShownDigits);
    // Below 1 the deciding digit is the first one after the decimal point.
    const char firstDropped =
        pointPosition < 0 ? '0' : expansion.digits[static_cast<std::size_t>(kept)];

    ShownNumber shown{expansion.digits.substr(0, static_cast<std::size_t>(kept)),
                      expansion.exponent};
    if (firstDropped >= '5') {
        auto place = shown.digits.rbegin();
        for (; place != shown.digits.rend() && *place == '9'; ++place) {
            *place = '0';
        }
        if (place == shown.digits.rend()) {
            shown.digits.insert(shown.digits.begin(), '1');
            ++shown.exponent;
        } else {
            ++*place;
        }
    }
    return shown;
}

QString scientific(const ShownNumber &shown, char32_t separator)
{
    std::string decimals = shown.digits.substr(1, kShownDigits - 1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    QString text(QLatin1Char(shown.digits[0]));
    if (!decimals.empty()) {
        text += QString::fromUcs4(&separator, 1) + QString::fromLatin1(decimals);
    }
    return text + u'E' + QString::number(shown.exponent);
}

} // namespace

QString lengthText(long double length, char32_t separator)
{
    if (std::isnan(length)) {
        return u"NAN"_s;
    }
    const QString sign = std::signbit(length) ? u"-"_s : QString();
    if (std::isinf(length)) {
        return sign + u"INF"_s;
    }
    const ShownNumber shown = shownNumber(std::fabs(length));
    // What rounds to zero, zero itself included, is 0 without a sign.
    if (shown.digits.find_first_not_of('0') == std::string::npos) {
        return u"0"_s;
    }
    if (shown.exponent < kShownDigits) {
        return sign + QString::fromLatin1(shown.digits);
    }
    return sign + scientific(shown, separator);
}

} // namespace runtime
