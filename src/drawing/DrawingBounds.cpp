// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingBounds.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// How far from its start the turtle may end and still count as back.
constexpr Real kBackAtStart = 1e-6L;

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
    return std::max({high_.x - low_.x, high_.y - low_.y, 1.0L});
}

bool DrawingBounds::isAtStart(const Point &position) const
{
    return std::hypot(position.x, position.y) <= kBackAtStart * size();
}

} // namespace drawing
