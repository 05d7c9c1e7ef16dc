// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace runtime {

// A positive number as significant decimal digits: value = 0.digits × 10^pointPosition.
// So pointPosition is the number of digits before the decimal point (negative or zero
// below 1).
struct DecimalDigits
{
    std::string digits;
    int pointPosition = 0;

    // The exact value of a positive finite `magnitude` rounded to `count` significant
    // digits, to nearest with ties to even; trailing places are filled with zeros.
    static DecimalDigits rounded(long double magnitude, int count);
};

} // namespace runtime
