// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CallTree.h"

#include <algorithm>

namespace drawing {

// Records the calls of a protocol and answers questions about them by line index, counted from 0.
// add() takes the lines in order, with the open calls on a stack, and notes each line's innermost
// call. finish() then groups the VW lines by level, which nextEntry() and deepestLevel() rely on.
// The queries start at a line's innermost call and follow the parent links outwards.
void CallTree::add(const CallDepth::Place &place)
{
    const int line = lineCount();
    if (place.opens) {
        calls_.push_back({place.level, line, -1, open_.empty() ? -1 : open_.back()});
        open_.push_back(static_cast<int>(calls_.size()) - 1);
    }
    // Stands between opening and closing, so that an RW line is still noted under the call it
    // closes: VW, VW, RW, RW gives 0, 1, 1, 0.
    lineCalls_.push_back(open_.empty() ? -1 : open_.back());
    if (place.closes) {
        calls_[static_cast<std::size_t>(open_.back())].last = line;
        open_.pop_back();
    }
}

void CallTree::finish()
{
    open_ = {};
    entries_.assign(1, {});
    for (const Call &call : calls_) {
        if (static_cast<std::size_t>(call.level) >= entries_.size()) {
            entries_.resize(static_cast<std::size_t>(call.level) + 1);
        }
        entries_[static_cast<std::size_t>(call.level)].push_back(call.first);
    }
}

int CallTree::clamped(int line) const
{
    return lineCount() == 0 ? -1 : std::clamp(line, 0, lastLine());
}

int CallTree::innermostAt(int line) const
{
    const int at = clamped(line);
    return at < 0 ? -1 : lineCalls_[static_cast<std::size_t>(at)];
}

int CallTree::openedAt(int line) const
{
    const int call = innermostAt(line);
    return call >= 0 && calls_[static_cast<std::size_t>(call)].first == clamped(line) ? call : -1;
}

std::vector<int> CallTree::openIndicesAt(int line) const
{
    std::vector<int> open;
    for (int call = innermostAt(line); call >= 0;
         call = calls_[static_cast<std::size_t>(call)].parent) {
        open.push_back(call);
    }
    std::reverse(open.begin(), open.end());
    return open;
}

std::vector<CallTree::Call> CallTree::openAt(int line) const
{
    std::vector<Call> open;
    for (const int call : openIndicesAt(line)) {
        open.push_back(calls_[static_cast<std::size_t>(call)]);
    }
    return open;
}

int CallTree::stepInto(int line) const
{
    const int at = clamped(line);
    return at < 0 ? -1 : std::min(at + 1, lastLine());
}

int CallTree::stepOver(int line) const
{
    const int call = openedAt(line);
    if (call < 0) {
        return stepInto(line);
    }
    const Call &opened = calls_[static_cast<std::size_t>(call)];
    return opened.isClosed() ? std::min(opened.last + 1, lastLine()) : lastLine();
}

// A call that is not closed has no closed call around it: its RW line would have to come
// first.
int CallTree::stepOut(int line) const
{
    const int at = clamped(line);
    for (int call = innermostAt(at); call >= 0;
         call = calls_[static_cast<std::size_t>(call)].parent) {
        const Call &open = calls_[static_cast<std::size_t>(call)];
        if (!open.isClosed()) {
            return lastLine();
        }
        if (open.last > at) {
            return open.last;
        }
    }
    return at;
}

int CallTree::nextEntry(int level, int line) const
{
    if (level < 1 || level > deepestLevel()) {
        return -1;
    }
    const std::vector<int> &entries = entries_[static_cast<std::size_t>(level)];
    // The entries ascend because calls_ is in the order of the VW lines. A call opened on `line`
    // itself counts, so a search for the one after it must start at line + 1.
    const auto next = std::lower_bound(entries.begin(), entries.end(), line);
    return next != entries.end() ? *next : -1;
}

} // namespace drawing
