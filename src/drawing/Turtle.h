// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/MoveSink.h"
#include "drawing/TurtleCommand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace drawing {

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
    static constexpr Real kLargestCoordinate = 1e18L;

    explicit Turtle(MoveSink &sink) : sink_(sink) {}

    // Raises runtime::Exception when the distance or the place it leads to is beyond
    // kLargestCoordinate. Every command turns (a move by 0 degrees) and a move of some length
    // moves, so that the alternation of moves and turns costs no branch that is hard to
    // foresee. Called for every line of protocols of millions, so it is inline.
    // `level`, the level of the line's call, goes to the sink with the move.
    void follow(const TurtleCommand &command, int level)
    {
        turn(command);
        if (command.moves()) {
            moveBy(command.distance(), level);
        }
    }

    const Point &position() const { return position_; }
    // Degrees counter-clockwise from straight up, in [0, 360).
    Real heading() const { return whole_ ? wholeHeading_ : heading_; }

    // A heading's sine and cosine.
    struct Direction
    {
        Real heading = -1; // never a heading: an empty entry
        Real sine = 0;
        Real cosine = 0;
    };
    static Direction directionOf(Real heading);
    // The place `distance` from `from` towards `towards`, as a move takes the turtle there.
    // Raises runtime::Exception when the distance or the place is beyond kLargestCoordinate.
    static Point step(const Point &from, Real distance, const Direction &towards)
    {
        checkRange(distance);
        // Heading up is towards smaller y on the screen; turning left turns towards smaller x.
        const Point to{from.x - distance * towards.sine, from.y - distance * towards.cosine};
        checkRange(to.x);
        checkRange(to.y);
        return to;
    }

private:
    // Far deeper than any tree that can be drawn; beyond it the older half of the steps is
    // forgotten (their walks back are drawn once more), so any input has bounded memory.
    static constexpr std::size_t kWayOutDepth = std::size_t{1} << 15;

    // A move not walked back yet. The turtle always stands at the end of the last one.
    struct Step
    {
        Point from;
        Real heading;
        Real distance;
    };

    // A whole turn on a whole heading is counted in integers, exactly as in Real: the turns of
    // a tree cost no floating-point work.
    void turn(const TurtleCommand &command)
    {
        if (whole_ && command.turnsWhole()) {
            const std::int32_t heading = wholeHeading_ + command.wholeDegrees();
            wholeHeading_ = heading >= 0 && heading < 360 ? heading : (heading % 360 + 360) % 360;
        } else {
            turnTo(heading() + command.degrees());
        }
    }
    void turnTo(Real heading);
    void moveBy(Real distance, int level);
    bool walksBack(Real distance, Real heading) const
    {
        return !wayOut_.empty() && wayOut_.back().distance == -distance &&
               wayOut_.back().heading == heading;
    }
    const Direction &direction(Real heading)
    {
        Direction &entry = directions_[static_cast<std::size_t>(heading) % directions_.size()];
        return entry.heading == heading ? entry : newDirection(entry, heading);
    }
    static const Direction &newDirection(Direction &entry, Real heading);
    static void checkRange(Real value)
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
    Real heading_ = 0;
    std::vector<Step> wayOut_;
    // Sine and cosine of the headings met: a tree has eight of them.
    std::array<Direction, 16> directions_;
};

} // namespace drawing
