// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingBounds.h"

#include <algorithm>

namespace drawing {

namespace {

// How far from its start the turtle may end and still count as back, as a part of the size.
constexpr Real kBackAtStart = Real::quotient(1, 1'000'000);

} // namespace

void DrawingBounds::moved(const Point &from, const Point &to, bool walksBack, int level)
{
    // A move starts where the one before ended, or at the origin.
    low_ = {std::min(low_.x, to.x), std::min(low_.y, to.y)};
    high_ = {std::max(high_.x, to.x), std::max(high_.y, to.y)};
    if (next_ != nullptr) {
        next_->moved(from, to, walksBack, level);
    }
}

Real DrawingBounds::size() const
{
    return std::max({high_.x - low_.x, high_.y - low_.y, Real(1)});
}

// Compared as squares, which need no root.
bool DrawingBounds::isAtStart(const Point &position) const
{
    const Real bound = kBackAtStart * size();
    return position.x * position.x + position.y * position.y <= bound * bound;
}

} // namespace drawing
