// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/LengthText.h"

#include "runtime/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace runtime {

namespace {

// The number is first expanded into this many significant digits (rounded ties to even),
// and only then rounded to the digits that are shown.
constexpr int kExpansionDigits = 18;
// At most this many digits are shown; a longer whole number takes the scientific form.
constexpr int kShownDigits = 3;
// Every magnitude below this gives "0", whatever its expansion: it spares expanding the
// tiniest numbers, which takes thousands of digits.
constexpr long double kSurelyZero = 0.25L;

// The shown digits of a rounded number and the power of ten of its first digit.
struct ShownNumber
{
    std::string digits;
    int exponent = 0;
};

ShownNumber shownNumber(long double magnitude)
{
    const DecimalDigits expanded = DecimalDigits::rounded(magnitude, kExpansionDigits);
    const int kept = std::clamp(expanded.pointPosition, 0, kShownDigits);
    // Below 1 the deciding digit is the first one after the decimal point.
    const char firstDropped =
        expanded.pointPosition < 0 ? '0' : expanded.digits[static_cast<std::size_t>(kept)];

    ShownNumber shown{expanded.digits.substr(0, static_cast<std::size_t>(kept)),
                      expanded.pointPosition - 1};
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
        return QStringLiteral("NAN");
    }
    const QString sign = std::signbit(length) ? QStringLiteral("-") : QString();
    if (std::isinf(length)) {
        return sign + QStringLiteral("INF");
    }
    const long double magnitude = std::fabs(length);
    if (magnitude < kSurelyZero) {
        return QStringLiteral("0");
    }
    const ShownNumber shown = shownNumber(magnitude);
    if (shown.digits.empty()) {
        return QStringLiteral("0");
    }
    if (shown.exponent < kShownDigits) {
        return sign + QString::fromLatin1(shown.digits);
    }
    return sign + scientific(shown, separator);
}

} // namespace runtime
