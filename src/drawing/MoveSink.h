// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Real.h"

namespace drawing {

// A place in the drawing: x to the right, y downwards, as on the screen.
struct Point
{
    Real x = 0;
    Real y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

// Where the turtle reports its moves, in the order it makes them.
class MoveSink
{
public:
    virtual ~MoveSink() = default;

    // A move from `from` to `to` of some length; `walksBack` when it goes back along the way
    // the turtle came, over a line that is drawn already. `level` is the level of the
    // recursion's call that the move's line belongs to: 1 on the trunk's lines, 0 outside
    // every call (CallDepth counts it).
    virtual void moved(const Point &from, const Point &to, bool walksBack, int level) = 0;
};

} // namespace drawing
