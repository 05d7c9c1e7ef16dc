// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/StackGuard.h"
#include "runtime/TreeLevels.h"

#include <cstdint>
#include <optional>

class Turtle;

// Leads a turtle along the protocol of a tree as the protocol writer writes it, without
// writing it: the same trunks, their lengths as read back from their texts, the same turns.
// A subtree that cannot draw anything, because the length text of its level and of every
// level below is 0, is left out; it would bring the turtle back to where it began.
class TreeWalk
{
public:
    TreeWalk(std::int32_t depth, long double length, long double factor, char32_t separator);

    // Raises EOverflow when a branch length leaves the 80-bit range, EStackOverflow when the
    // stack cannot take the next level, and whatever the turtle raises.
    void lead(Turtle &turtle);

private:
    // The stack the walk may take: thousands of levels, far more than a tree can have that
    // ever finishes drawing (every level that draws doubles its lines), while the levels'
    // lengths and texts stay a few megabytes.
    static constexpr std::size_t kStackBudget = std::size_t{1} << 20;
    // Beyond this many levels below a zero trunk no search for a longer one goes; a tree
    // that deep is deeper than any stack.
    static constexpr std::uint64_t kLookAhead = std::uint64_t{1} << 24;

    void walk(Turtle &turtle, std::int32_t depth, std::size_t level);
    long double distance(std::size_t level);
    bool drawsNothing(std::int32_t depth, std::size_t level);
    std::uint64_t firstDrawnLevel(std::size_t level);

    std::int32_t depth_;
    long double factor_;
    char32_t separator_;
    runtime::StackGuard guard_;
    runtime::TreeLevels levels_;
    std::optional<std::uint64_t> firstDrawnLevel_;
};
