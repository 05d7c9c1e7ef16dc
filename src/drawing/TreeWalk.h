// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Turtle.h"

#include "runtime/StackGuard.h"
#include "runtime/TreeLevels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace drawing {

// Leads a sink along the moves a turtle makes on the protocol of a tree as the protocol writer
// writes it, without writing it: the same trunks, their lengths as read back from their
// texts, the same turns, each trunk walked back over exactly the way it came. The turtle's
// place goes down the recursion by value and its heading as one of eight; a level's moves on
// the eight headings are formed once, as the turtle forms them, so a move costs two sums and
// the sink's own work.
// A subtree that cannot draw anything, because the length text of its level and of every
// level below is 0, is left out; it would bring the turtle back to where it began.
class TreeWalk
{
public:
    TreeWalk(std::int32_t depth, runtime::Extended length, runtime::Extended factor,
             char32_t separator);

    // The tree's moves, told to `sink` as a Turtle tells them, each with the level of its
    // call (1 for the trunk); the way ends at the origin.
    // Raises EOverflow when a branch length leaves the 80-bit range, EStackOverflow when the
    // stack cannot take the next level, runtime::Exception when a length or a place lies
    // beyond Turtle::kLargestCoordinate, and whatever the sink raises.
    template <class Sink> void lead(Sink &sink) { walk(sink, depth_, 0, Point{}, 0); }

private:
    // The stack the walk may take: thousands of levels, far more than a tree can have that
    // ever finishes drawing (every level that draws doubles its lines), while the levels'
    // lengths and texts stay a few megabytes.
    static constexpr std::size_t kStackBudget = std::size_t{1} << 20;
    // Beyond this many levels below a zero trunk no search for a longer one goes; a tree
    // that deep is deeper than any stack.
    static constexpr std::uint64_t kLookAhead = std::uint64_t{1} << 24;
    // The headings of a tree: multiples of its first turn, the octants of Direction.
    static constexpr int kHeadings = 360 / runtime::TreeLevels::kFirstTurn;
    static_assert(runtime::TreeLevels::kFirstTurn == 45);
    static_assert(runtime::TreeLevels::kSecondTurn == -2 * runtime::TreeLevels::kFirstTurn);

    // Whether a level's trunk, as read back, is not 0, and the move it makes on each heading.
    struct LevelMoves
    {
        bool draws = false; // whether the trunk is not 0
        std::array<Point, kHeadings> offsets;
    };

    template <class Sink>
    void walk(Sink &sink, std::int32_t depth, std::size_t level, Point from, int heading);
    const LevelMoves &at(std::size_t level)
    {
        return level < levelMoves_.size() ? levelMoves_[level] : newLevel(level);
    }
    const LevelMoves &newLevel(std::size_t level);
    // Whether a subtree whose trunk is 0 draws nothing.
    bool drawsNothing(std::int32_t depth, std::size_t level);
    std::uint64_t firstDrawnLevel(std::size_t level);

    std::int32_t depth_;
    runtime::Extended factor_;
    char32_t separator_;
    runtime::StackGuard guard_;
    runtime::TreeLevels levels_;
    std::vector<LevelMoves> levelMoves_; // formed once a level: the walk asks at every move
    std::optional<std::uint64_t> firstDrawnLevel_;
};

template <class Sink>
void TreeWalk::walk(Sink &sink, std::int32_t depth, std::size_t level, Point from, int heading)
{
    guard_.check();
    if (depth < 1) {
        return;
    }
    bool draws = false;
    Point to = from;
    {
        // Only values leave this block: the walk below grows levelMoves_, which may move it.
        const LevelMoves &trunk = at(level);
        draws = trunk.draws;
        if (!draws && drawsNothing(depth, level)) {
            return;
        }
        if (draws) {
            to = Turtle::step(from, trunk.offsets[static_cast<std::size_t>(heading)]);
        }
    }
    if (draws) {
        sink.moved(from, to, false, static_cast<int>(level) + 1);
    }
    if (depth > 1) {
        walk(sink, depth - 1, level + 1, to, (heading + 1) % kHeadings);
        walk(sink, depth - 1, level + 1, to, (heading + kHeadings - 1) % kHeadings);
    }
    if (draws) {
        sink.moved(to, from, true, static_cast<int>(level) + 1);
    }
}

} // namespace drawing
