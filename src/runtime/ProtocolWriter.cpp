// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/ProtocolWriter.h"

namespace runtime {

namespace {

// Walks the tree recursively and hands the sink one line per command, taking the trunk lines from
// the TreeLevels that write() sets up anew for each tree. writeTree() checks the stack before it
// adds a line of its level. The second subtree is offered to the sink as a repeat of the first and
// is walked again only when the sink declines.
const ProtocolLine kFirstTurn = TreeLevels::turnLine(TreeLevels::kFirstTurn);
const ProtocolLine kSecondTurn = TreeLevels::turnLine(TreeLevels::kSecondTurn);
const ProtocolLine kThirdTurn = TreeLevels::turnLine(TreeLevels::kThirdTurn);

} // namespace

ProtocolWriter::ProtocolWriter(LineSink &sink, char32_t separator, StackGuard guard)
    : sink_(sink), separator_(separator), guard_(guard)
{}

void ProtocolWriter::write(std::int32_t depth, Extended length, Extended factor)
{
    levels_.emplace(length, factor, separator_);
    writeTree(depth, 0);
}

std::uint64_t ProtocolWriter::lineCount(std::int32_t depth)
{
    if (depth < 1) {
        return 0;
    }
    if (depth > 61) {
        return UINT64_MAX;
    }
    // A level adds 5 lines around two subtrees: 2 lines at depth 1, then 2 × 2 + 5 = 9, then 23.
    return 7 * (std::uint64_t{1} << (depth - 1)) - 5;
}

void ProtocolWriter::writeTree(std::int32_t depth, std::size_t level)
{
    guard_.check();
    if (depth < 1) {
        return;
    }
    const TreeLevels::Level &trunk = levels_->at(level);
    sink_.add(trunk.forward);
    if (depth > 1) {
        sink_.add(kFirstTurn);
        // The marks enclose the subtree alone, without the turns around it.
        const std::uint64_t subtreeStart = sink_.mark();
        writeTree(depth - 1, level + 1);
        const std::uint64_t subtreeEnd = sink_.mark();
        sink_.add(kSecondTurn);
        if (!sink_.repeat(subtreeStart, subtreeEnd)) {
            writeTree(depth - 1, level + 1);
        }
        sink_.add(kThirdTurn);
    }
    sink_.add(trunk.backward);
}

} // namespace runtime
