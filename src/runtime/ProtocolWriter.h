// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/LineSink.h"
#include "runtime/StackGuard.h"
#include "runtime/TreeLevels.h"

#include <cstdint>
#include <optional>

namespace runtime {

// Writes the turtle-graphics protocol of a binary tree: a trunk, then, shortened by the
// factor, a left and a right subtree, each turning back to where it began. Every call of
// the recursion leaves the turtle where and as it found it.
class ProtocolWriter
{
public:
    ProtocolWriter(LineSink &sink, char32_t separator, StackGuard guard = StackGuard());

    // Nothing is written for a depth below 1. Raises EOverflow when a branch length leaves
    // the 80-bit range, EStackOverflow when the stack cannot take the next level, and
    // whatever the sink raises; the lines written before stay.
    void write(std::int32_t depth, Extended length, Extended factor);

    // How many lines a protocol of `depth` has: 7 × 2^(depth-1) - 5, saturating at the
    // largest 64-bit number; 0 below depth 1.
    static std::uint64_t lineCount(std::int32_t depth);

private:
    void writeTree(std::int32_t depth, std::size_t level);

    LineSink &sink_;
    char32_t separator_;
    StackGuard guard_;
    std::optional<TreeLevels> levels_; // the trunks of the tree being written
};

} // namespace runtime
