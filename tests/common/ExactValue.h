// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <QMetaType>
#include <QString>

#include <cmath>
#include <cstdint>

// Table rows hold 80-bit numbers as they are.
Q_DECLARE_METATYPE(runtime::Extended)

// An 80-bit number written exactly, as its 64-bit significand and power of two
// ("0xF000000000000000p-59" is 30), so that a comparison shows every bit that differs.
// Denormals have fewer significant bits; they are written on the smallest power of two.
inline QString exactValue(const runtime::Extended &value)
{
    using namespace Qt::Literals::StringLiterals;
    using runtime::Extended;
    const QString sign = value.negative() ? u"-"_s : QString();
    if (value.isNan()) {
        return u"nan"_s;
    }
    if (value.isInfinite()) {
        return sign + u"inf"_s;
    }
    if (value.isZero()) {
        return sign + u"0"_s;
    }
    const int power = std::max<int>(value.exponent(), 1) - Extended::kExponentBias - 63;
    return u"%1%2p%3%4"_s.arg(sign, u"0x"_s + QString::number(value.significand(), 16).toUpper(),
                              power < 0 ? u"-"_s : u"+"_s, QString::number(std::abs(power)));
}

// A double as the 80-bit number of the same value, which always exists: for the readable
// values of a table.
inline runtime::Extended exactly(double value)
{
    if (value == 0) {
        return std::signbit(value) ? -runtime::Extended() : runtime::Extended();
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const runtime::Extended magnitude =
        runtime::Extended::fromSignificand(significand, exponent - 64);
    return value < 0 ? -magnitude : magnitude;
}
