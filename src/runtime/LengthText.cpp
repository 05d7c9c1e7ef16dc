// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/LengthText.h"

#include "runtime/DecimalDigits.h"

#include <algorithm>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

namespace {

// The number is first expanded into this many significant digits (rounded ties to even),
// and only then rounded to the digits that are shown.
constexpr int kExpansionDigits = DecimalDigits::kMostDigits;
// At most this many digits are shown; a longer whole number takes the scientific form.
constexpr int kShownDigits = 3;
// The biased exponent of 1/16.
constexpr int kOneSixteenthExponent = Extended::kExponentBias - 4;

DecimalDigits shownNumber(const Extended &length)
{
    const DecimalDigits expansion = decimalDigits(length, kExpansionDigits);
    // The number of digits before the decimal point: negative or zero below 1.
    const int pointPosition = expansion.exponent + 1;
    const int kept = std::clamp(pointPosition, 0, kShownDigits);
    // Below 1 the deciding digit is the first one after the decimal point.
    const char firstDropped =
        pointPosition < 0 ? '0' : expansion.digits[static_cast<std::size_t>(kept)];

    DecimalDigits shown{expansion.digits.substr(0, static_cast<std::size_t>(kept)),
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

QString scientific(const DecimalDigits &shown, char32_t separator)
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

QString lengthText(const Extended &length, char32_t separator)
{
    if (length.isNan()) {
        return u"NAN"_s;
    }
    const QString sign = length.negative() ? u"-"_s : QString();
    if (length.isInfinite()) {
        return sign + u"INF"_s;
    }
    // What rounds to zero, zero itself included, is 0 without a sign. Below 1/16 it is 0
    // whatever the expansion gives, which for the tiniest numbers is a long computation.
    if (length.exponent() < kOneSixteenthExponent) {
        return u"0"_s;
    }
    const DecimalDigits shown = shownNumber(length);
    if (shown.digits.find_first_not_of('0') == std::string::npos) {
        return u"0"_s;
    }
    if (shown.exponent < kShownDigits) {
        return sign + QString::fromLatin1(shown.digits);
    }
    return sign + scientific(shown, separator);
}

} // namespace runtime
