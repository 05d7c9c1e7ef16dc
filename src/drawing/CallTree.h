// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/CallDepth.h"

#include <vector>

namespace drawing {

// The calls of the recursion in a protocol, each from its VW line to its matching RW line,
// and the ways through them that a debugger offers: the calls open on a line, and the steps
// into a call, over it and out of it. Built line by line as the protocol is read; then every
// question costs the calls it answers with, or a search, never a walk through the lines.
// A line asked about is one of the lines read: one before the first counts as the first,
// one after the last as the last.
class CallTree
{
public:
    struct Call
    {
        int level = 0;   // 1 for the trunk
        int first = 0;   // its VW line
        int last = -1;   // its matching RW line; -1 when the protocol does not close it
        int parent = -1; // the call it is made in, an index into calls(); -1 for a trunk

        bool isClosed() const { return last >= 0; }
        friend bool operator==(const Call &, const Call &) = default;
    };

    // Building: room for the lines expected, every line's place in order (as one CallDepth
    // follows the lines), then the end.
    void reserve(int lines) { lineCalls_.reserve(static_cast<std::size_t>(lines)); }
    void add(const CallDepth::Place &place);
    void finish();

    int lineCount() const { return static_cast<int>(lineCalls_.size()); }
    // Every call, in the order of their VW lines.
    const std::vector<Call> &calls() const { return calls_; }
    // The deepest level of a call; 0 without any.
    int deepestLevel() const { return static_cast<int>(entries_.size()) - 1; }

    // The innermost call open on `line` (an RW line still belongs to the call it closes), an
    // index into calls(); -1 outside every call and without lines.
    int innermostAt(int line) const;
    // The call that `line` opens, or -1 when it opens none.
    int openedAt(int line) const;
    // The calls open on `line`, the trunk first, the innermost last: as indices into calls(),
    // and as the calls themselves.
    std::vector<int> openIndicesAt(int line) const;
    std::vector<Call> openAt(int line) const;

    // The steps of a debugger, each from `line` to the line it lands on; -1 without lines.
    // Into: the next line (the last stays).
    int stepInto(int line) const;
    // Over: from a VW line to the line after its matching RW line, past the whole call (to
    // the last line when there is none after it, or when the call is not closed); from any
    // other line to the next.
    int stepOver(int line) const;
    // Out: to the RW line that closes the innermost call open on `line`; from that RW line
    // itself to the one that closes the call around it, so that each step goes out one call
    // more. To the last line when the call is not closed; outside every call, and on the
    // trunk's RW line, the line stays.
    int stepOut(int line) const;
    // The first line from `line` on that opens a call of `level`; -1 when none does.
    int nextEntry(int level, int line) const;

private:
    int clamped(int line) const;
    int lastLine() const { return lineCount() - 1; }

    std::vector<Call> calls_;
    std::vector<int> lineCalls_; // for each line, innermostAt()
    std::vector<int> open_;      // while building: the calls not closed yet, the innermost last
    // For each level from 0 (which has none), the VW lines of its calls in order.
    std::vector<std::vector<int>> entries_ = std::vector<std::vector<int>>(1);
};

} // namespace drawing
