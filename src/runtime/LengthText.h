// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <QString>

namespace runtime {

// The text of a trunk length in the protocol: a whole number below 1000 ("30", "-8"),
// from 1000 on the scientific form with three significant digits ("1.23E3", "1E20"),
// halves rounded away from zero. The separator appears only in the scientific form.
// At most kLongestLengthText characters; it never fails.
QString lengthText(const Extended &length, char32_t separator);

// "-1.23E4932": a sign, three digits, the separator, the exponent's letter and four digits.
inline constexpr int kLongestLengthText = 10;

} // namespace runtime
