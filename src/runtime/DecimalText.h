// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace runtime {

// Only this many characters of a decimal text are examined; the rest is ignored.
inline constexpr qsizetype kDecimalTextLength = 63;

// Converts a decimal text such as "30", "-2,5" or "1.5E+2" to an 80-bit number, digit by
// digit with a rounding at every step, exactly as the program always has (a correctly
// rounding strtold gives other results on long digit strings and large exponents).
// Nothing when the text is no number or its value lies beyond the 80-bit range.
std::optional<Extended> tryTextToFloat(QStringView text, char32_t separator);

// As tryTextToFloat, but a text that is no number raises EConvertError naming it.
Extended textToFloat(QStringView text, char32_t separator);

} // namespace runtime
