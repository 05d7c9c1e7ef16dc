// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <string>

namespace runtime {

// Significant decimal digits of a number and the power of ten of the first one:
// {"123", 4} is 12300.
struct DecimalDigits
{
    std::string digits;
    int exponent = 0;

    // The largest number of digits that decimalDigits() gives.
    static constexpr int kMostDigits = 18;
};

// The magnitude of a finite non-zero number in `count` significant decimal digits
// (1 <= count <= kMostDigits), rounded once to nearest with ties to even: computed exactly in
// integers from the number's bits, the same on every processor.
DecimalDigits decimalDigits(const Extended &number, int count);

} // namespace runtime
