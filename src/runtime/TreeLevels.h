// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"
#include "runtime/ProtocolLine.h"

#include <cstddef>
#include <deque>

namespace runtime {

// The trunks of a binary tree, level by level. Every call at one level of the tree has the
// same trunk: the products that lead there are formed from the same numbers in the same
// order. So a level's length and its lines are formed once, when it is first asked for,
// and reused.
// A tree is its trunk forward, then the first turn, the left subtree, the second turn, the
// right subtree, the third turn, and the trunk backward; the subtrees are trees one level
// down. Everything that follows a tree (the protocol writer, the drawing) takes the turns
// from here, so that they all describe the same tree.
class TreeLevels
{
public:
    // The turns in degrees to the left (a negative one turns right). They add up to 0, so a
    // tree leaves the turtle where and as it found it.
    static constexpr int kFirstTurn = 45;
    static constexpr int kSecondTurn = -90;
    static constexpr int kThirdTurn = 45;
    static_assert(kFirstTurn + kSecondTurn + kThirdTurn == 0);

    struct Level
    {
        Extended length;
        QString text;      // the length text, as the protocol shows it
        Extended readBack; // the length a reader of the protocol gets from the text
        ProtocolLine forward;
        ProtocolLine backward;
    };

    TreeLevels(Extended length, Extended factor, char32_t separator);

    // The trunk of `level` (0 is the top); the levels above it are formed first. Raises
    // EOverflow when a branch length leaves the 80-bit range.
    const Level &at(std::size_t level);

    // The 80-bit product of a trunk and the factor; an overflow is an error, so no infinite
    // length is ever written. Underflow passes: the length becomes tiny or zero.
    static Extended branchLength(Extended length, Extended factor);

    // The lines of a tree: a move by a length text, "VW x" forward and "RW x" backward, and a
    // turn by `degrees`, "DL a" to the left and "DR a" to the right.
    static ProtocolLine forwardLine(const QString &text);
    static ProtocolLine backwardLine(const QString &text);
    static ProtocolLine turnLine(int degrees);

private:
    void append(Extended length);

    Extended factor_;
    char32_t separator_;
    std::deque<Level> levels_; // a deque: references to its levels stay valid as it grows
};

} // namespace runtime
