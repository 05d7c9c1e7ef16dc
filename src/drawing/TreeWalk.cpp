// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TreeWalk.h"

#include "runtime/LengthText.h"

namespace drawing {

namespace {

// A length whose text is surely 0: it rounds to 0 even after the 18-digit expansion that the
// text is formed from (0.4999999999999999999 expands to 0.5 and shows 1, so 0.5 is no bound).
constexpr runtime::Extended kSurelyZero =
    runtime::Extended::fromSignificand(runtime::Extended::kIntegerBit, -65); // 0.25
constexpr runtime::Extended kOne = runtime::Extended::fromInteger(1);

} // namespace

TreeWalk::TreeWalk(std::int32_t depth, runtime::Extended length, runtime::Extended factor,
                   char32_t separator)
    : depth_(depth), factor_(factor), separator_(separator), guard_(kStackBudget),
      levels_(length, factor, separator)
{}

// A trunk too long is refused when its level is first reached, before its first move.
const TreeWalk::LevelMoves &TreeWalk::newLevel(std::size_t level)
{
    while (levelMoves_.size() <= level) {
        const Real trunk = levels_.at(levelMoves_.size()).readBack;
        LevelMoves made;
        made.draws = !trunk.isZero();
        if (made.draws) {
            for (std::size_t heading = 0; heading < made.offsets.size(); ++heading) {
                made.offsets[heading] =
                    Turtle::offset(trunk, Direction::ofOctant(static_cast<int>(heading)));
            }
        }
        levelMoves_.push_back(made);
    }
    return levelMoves_[level];
}

// The lengths of a tree shrink or grow steadily with the factor. Below a factor of 1 a zero
// trunk has only zero trunks below it; above 1 a tiny trunk grows, and the first level that
// shows more than 0 decides.
bool TreeWalk::drawsNothing(std::int32_t depth, std::size_t level)
{
    if (factor_.magnitude() <= kOne || levels_.at(level).length.isZero()) {
        return true;
    }
    return level + static_cast<std::uint64_t>(depth) <= firstDrawnLevel(level);
}

// The first level from `level` on whose text is not 0, found once by forming the lengths
// without keeping them; the tree's depth when there is none.
std::uint64_t TreeWalk::firstDrawnLevel(std::size_t level)
{
    if (!firstDrawnLevel_) {
        const std::uint64_t end = static_cast<std::uint64_t>(depth_);
        std::uint64_t found = level;
        runtime::Extended length = levels_.at(level).length;
        // The text is formed only near the bound, so a level costs nanoseconds, not a
        // conversion. Below the bound the same 80-bit product cannot overflow (the factor is
        // finite), so it needs no check.
        for (; found < end && found - level < kLookAhead; ++found) {
            if (length.magnitude() < kSurelyZero) {
                runtime::FloatSignals ignored;
                length = runtime::Extended::multiply(length, factor_, ignored);
            } else if (runtime::lengthText(length, separator_) == u"0") {
                length = runtime::TreeLevels::branchLength(length, factor_);
            } else {
                break;
            }
        }
        // A search that gives up counts as finding: the walk then goes down until the stack
        // ends it, as the protocol would.
        firstDrawnLevel_ = found;
    }
    return *firstDrawnLevel_;
}

} // namespace drawing
