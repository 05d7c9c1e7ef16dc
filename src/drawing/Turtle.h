// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoveSink.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The turtle that follows a protocol, as a student would: it starts at the origin heading
// up, moves forward (or, with a negative distance, backward) and turns left by positive and
// right by negative degrees. It tells its sink every move of some length, and whether the
// move only walks back along the way it came: the move that undoes the one before it that
// is not undone yet, which it finds on a stack of the way out, as deep as a tree.
class Turtle
{
public:
    // Coordinates and lengths beyond this are refused: renderers work in single precision,
    // and a drawing of more than 10^18 units is no protocol of a tree anybody can look at.
    static constexpr long double kLargestCoordinate = 1e18L;

    explicit Turtle(MoveSink &sink) : sink_(sink) {}

    // Raises runtime::Exception when the distance or the place it leads to is beyond
    // kLargestCoordinate. Most moves of a deep protocol have no length, and a protocol turns
    // at every other line: both are short enough to be inline.
    void move(long double distance)
    {
        if (distance != 0) {
            moveBy(distance);
        }
    }
    void turn(long double degrees);
    // The same for whole degrees, |degrees| < 2^31 - 360, counted in integers while the
    // heading is whole: the turns of a protocol read back cost no floating-point work, which
    // keeps svg-bench's read-back within its bound.
    void turnWhole(std::int32_t degrees)
    {
        if (!whole_) {
            turn(degrees);
            return;
        }
        const std::int32_t heading = wholeHeading_ + degrees;
        wholeHeading_ = heading >= 0 && heading < 360 ? heading : (heading % 360 + 360) % 360;
    }

    // Whether turnWhole() takes `degrees`: a whole number up to 2^30, which counts exactly in
    // integers.
    static bool isWholeTurn(long double degrees)
    {
        return degrees >= -kWholeTurns && degrees <= kWholeTurns && std::trunc(degrees) == degrees;
    }
    // Turns as a protocol's reader does: in integers where the turn is whole.
    void turnBy(long double degrees)
    {
        if (isWholeTurn(degrees)) {
            turnWhole(static_cast<std::int32_t>(degrees));
        } else {
            turn(degrees);
        }
    }

    const Point &position() const { return position_; }

    // A heading's sine and cosine.
    struct Direction
    {
        long double heading = -1; // never a heading: an empty entry
        long double sine = 0;
        long double cosine = 0;
    };
    static Direction directionOf(long double heading);
    // The place `distance` from `from` towards `towards`, as a move takes the turtle there.
    // Raises runtime::Exception when the distance or the place is beyond kLargestCoordinate.
    static Point step(const Point &from, long double distance, const Direction &towards)
    {
        checkRange(distance);
        // Heading up is towards smaller y on the screen; turning left turns towards smaller x.
        const Point to{from.x - distance * towards.sine, from.y - distance * towards.cosine};
        checkRange(to.x);
        checkRange(to.y);
        return to;
    }
    // Degrees counter-clockwise from straight up, in [0, 360).
    long double heading() const { return whole_ ? wholeHeading_ : heading_; }

private:
    static constexpr long double kWholeTurns = 1 << 30;

    // Far deeper than any tree that can be drawn; beyond it the older half of the steps is
    // forgotten (their walks back are drawn once more), so any input has bounded memory.
    static constexpr std::size_t kWayOutDepth = std::size_t{1} << 15;

    // A move not walked back yet. The turtle always stands at the end of the last one.
    struct Step
    {
        Point from;
        long double heading;
        long double distance;
    };

    void moveBy(long double distance);
    bool walksBack(long double distance, long double heading) const
    {
        return !wayOut_.empty() && wayOut_.back().distance == -distance &&
               wayOut_.back().heading == heading;
    }
    const Direction &direction(long double heading)
    {
        Direction &entry = directions_[static_cast<std::size_t>(heading) % directions_.size()];
        return entry.heading == heading ? entry : newDirection(entry, heading);
    }
    static const Direction &newDirection(Direction &entry, long double heading);
    static void checkRange(long double value)
    {
        if (!(value <= kLargestCoordinate && value >= -kLargestCoordinate)) {
            tooLarge();
        }
    }
    [[noreturn]] static void tooLarge();

    MoveSink &sink_;
    Point position_;
    // Degrees counter-clockwise from straight up, in [0, 360): whole, or any.
    bool whole_ = true;
    std::int32_t wholeHeading_ = 0;
    long double heading_ = 0;
    std::vector<Step> wayOut_;
    // Sine and cosine of the headings met: a tree has eight of them.
    std::array<Direction, 16> directions_;
};
