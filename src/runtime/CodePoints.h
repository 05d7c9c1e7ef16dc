// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace runtime {

// Every count of characters in the program counts Unicode code points, so that a
// character outside the Basic Multilingual Plane is never cut in half.
qsizetype codePointCount(QStringView text);
QString firstCodePoints(QStringView text, qsizetype count);

// Whether a byte of UTF-8 continues a character rather than beginning one: counting the
// bytes that do not gives the characters, and a cut before one that does not keeps every
// character whole.
constexpr bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace runtime
