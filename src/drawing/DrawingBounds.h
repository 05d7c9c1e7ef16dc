// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/MoveSink.h"

namespace drawing {

// The rectangle that the turtle's way covers, the origin included: what a picture must know
// before its first line. Passes every move on to `next`, when there is one.
class DrawingBounds final : public MoveSink
{
public:
    explicit DrawingBounds(MoveSink *next = nullptr) : next_(next) {}

    void moved(const Point &from, const Point &to, bool walksBack, int level) override;

    const Point &low() const { return low_; }
    const Point &high() const { return high_; }
    // The longer side, at least 1, so that a drawing of nothing still has a size.
    Real size() const;

    // Whether `position` is the start, to a millionth of the drawing's size.
    bool isAtStart(const Point &position) const;

private:
    MoveSink *next_;
    Point low_;
    Point high_;
};

} // namespace drawing
