// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Real.h"

namespace drawing {

// Where a heading points, in degrees counter-clockwise from straight up: its sine and cosine,
// the same bits on every processor.
struct Direction
{
    Real sine;
    Real cosine;

    // The eight headings of a tree, the multiples of 45 degrees, `octant` from 0 to 7: exact
    // constants, 0, ±1 and ±√½ rounded to 64 bits.
    static const Direction &ofOctant(int octant);
    // Any heading in [0, 360): a multiple of 45 degrees from the constants, any other reduced
    // exactly to within 45 degrees of an axis, and there the series of sine and cosine of
    // its radians summed in 80-bit arithmetic, a few dozen operations.
    static Direction of(const Real &heading);
};

} // namespace drawing
