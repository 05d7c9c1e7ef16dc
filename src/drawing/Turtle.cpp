// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Turtle.h"

#include "drawing/DrawingMessages.h"

#include "runtime/Exception.h"

using namespace Qt::Literals::StringLiterals;

namespace drawing {

void Turtle::tooLarge()
{
    throw runtime::Exception(formatMessage(Msg::DrawingTooLarge, {u"1E18"_s}));
}

void Turtle::moveBy(const Real &distance, int level)
{
    const Point from = position_;
    const Real heading = this->heading();
    if (walksBack(distance, heading)) {
        // Back exactly where the step began, so no rounding piles up along the protocol.
        position_ = wayOut_.back().from;
        wayOut_.pop_back();
        sink_.moved(from, position_, true, level);
        return;
    }
    const Point to = step(from, offset(distance, direction(heading)));
    if (wayOut_.size() == kWayOutDepth) {
        wayOut_.erase(wayOut_.begin(), wayOut_.begin() + kWayOutDepth / 2);
    }
    wayOut_.push_back({from, heading, distance});
    position_ = to;
    sink_.moved(from, to, false, level);
}

// Into [0, 360): one full turn off is taken away exactly, larger angles lose their whole
// turns exactly too. The sum of heading and turn before is rounded, as any sum.
void Turtle::turnTo(Real heading)
{
    if (heading >= 360 && heading < 720) {
        heading -= 360;
    } else if (!(heading.magnitude() < 360)) {
        runtime::FloatSignals ignored;
        heading = runtime::Extended::remainder(heading.extended(), 360, ignored);
    }
    if (heading < 0) {
        heading += 360;
    }
    heading_ = heading < 360 ? heading : 0; // a tiny negative heading rounds to 360
    whole_ = false;
}

const Direction &Turtle::newDirection(Known &entry, const Real &heading)
{
    entry = {heading, Direction::of(heading)};
    return entry.direction;
}

} // namespace drawing
