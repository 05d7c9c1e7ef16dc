// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

// An 80-bit number written exactly, as its 64-bit significand and power of two
// ("0xF000000000000000p-59" is 30), so that a comparison shows every bit that differs.
inline QString exactValue(long double value)
{
    using namespace Qt::Literals::StringLiterals;
    const QString sign = std::signbit(value) ? u"-"_s : QString();
    if (std::isnan(value)) {
        return u"nan"_s;
    }
    if (std::isinf(value)) {
        return sign + u"inf"_s;
    }
    if (value == 0) {
        return sign + u"0"_s;
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // Denormals have fewer significant bits; they are written on the smallest power of two.
    const int bits = std::min(64, exponent + 16445);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, bits));
    const int power = exponent - bits;
    return u"%1%2p%3%4"_s.arg(sign, u"0x"_s + QString::number(significand, 16).toUpper(),
                              power < 0 ? u"-"_s : u"+"_s, QString::number(std::abs(power)));
}
