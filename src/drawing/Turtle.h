// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Direction.h"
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
    static constexpr Real kLargestCoordinate = std::int64_t{1'000'000'000'000'000'000};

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
    Real heading() const { return whole_ ? Real(wholeHeading_) : heading_; }

    // How far a move of `distance` towards `towards` takes the turtle, as two numbers to add
    // to its place: −distance × sine, −distance × cosine (heading up is towards smaller y on
    // the screen; turning left turns towards smaller x). Raises runtime::Exception when the
    // distance is beyond kLargestCoordinate.
    static Point offset(const Real &distance, const Direction &towards)
    {
        checkRange(distance);
        return {-(distance * towards.sine), -(distance * towards.cosine)};
    }
    // The place a move by `offset` leads to from `from`. Raises runtime::Exception when it is
    // beyond kLargestCoordinate.
    static Point step(const Point &from, const Point &offset)
    {
        const Point to{from.x + offset.x, from.y + offset.y};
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
    // A heading met, with its sine and cosine.
    struct Known
    {
        Real heading = -1; // never a heading: an empty entry
        Direction direction;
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
    void moveBy(const Real &distance, int level);
    bool walksBack(const Real &distance, const Real &heading) const
    {
        return !wayOut_.empty() && wayOut_.back().distance == -distance &&
               wayOut_.back().heading == heading;
    }
    // The eight headings of a tree are constants; others are computed once and kept.
    const Direction &direction(const Real &heading)
    {
        if (whole_ && wholeHeading_ % 45 == 0) {
            return Direction::ofOctant(wholeHeading_ / 45);
        }
        const runtime::Extended &bits = heading.extended();
        Known &entry = known_[(bits.significand() >> 56 ^ bits.exponent()) % known_.size()];
        return entry.heading == heading ? entry.direction : newDirection(entry, heading);
    }
    static const Direction &newDirection(Known &entry, const Real &heading);
    static void checkRange(const Real &value)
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
    std::array<Known, 16> known_;
};

} // namespace drawing
