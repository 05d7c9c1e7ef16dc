// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <QString>
#include <QStringList>

// A number written as its fields, "-3FFF.C000000000000000" for −1.5: sign, biased exponent
// and significand in hexadecimal, so that a difference shows every bit.
inline QString fields(const runtime::Extended &x)
{
    using namespace Qt::Literals::StringLiterals;
    return u"%1%2.%3"_s.arg(x.negative() ? u"-"_s : u"+"_s)
        .arg(x.exponent(), 4, 16, QChar(u'0'))
        .arg(x.significand(), 16, 16, QChar(u'0'))
        .toUpper();
}

inline runtime::Extended fromFields(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    const QStringList parts = text.sliced(1).split(u'.');
    return {negative, static_cast<std::uint16_t>(parts[0].toUInt(nullptr, 16)),
            parts[1].toULongLong(nullptr, 16)};
}
