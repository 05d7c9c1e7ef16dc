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
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return sign + QStringLiteral("inf");
    }
    if (value == 0) {
        return sign + QStringLiteral("0");
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // Denormals have fewer significant bits; they are written on the smallest power of two.
    const int bits = std::min(64, exponent + 16445);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, bits));
    const int power = exponent - bits;
    return QStringLiteral("%1%2p%3%4")
        .arg(sign, QStringLiteral("0x") + QString::number(significand, 16).toUpper(),
             power < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             QString::number(std::abs(power)));
}
