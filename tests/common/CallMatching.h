// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/CallTree.h"
#include "drawing/ProtocolModel.h"

#include <QByteArray>
#include <QList>

#include <vector>

// The calls of a protocol's lines found without a stack, as brackets are matched: each VW
// line with the first line from it on where as many RW lines as VW lines (itself among them)
// have come. A call is open on the lines from its VW line to its RW line, or to the end.
class CallMatching
{
public:
    explicit CallMatching(const QList<QByteArray> &lines) : lines_(lines)
    {
        for (qsizetype first = 0; first < lines.size(); ++first) {
            if (!lines[first].startsWith("VW ")) {
                continue;
            }
            int open = 0;
            int last = -1;
            for (qsizetype line = first; line < lines.size() && last < 0; ++line) {
                open += lines[line].startsWith("VW ") ? 1 : lines[line].startsWith("RW ") ? -1 : 0;
                last = open == 0 ? static_cast<int>(line) : -1;
            }
            calls_.push_back({0, static_cast<int>(first), last, -1});
        }
        levels_.assign(static_cast<std::size_t>(lines.size()), 0);
        openings_.assign(static_cast<std::size_t>(lines.size()), -1);
        for (std::size_t call = 0; call < calls_.size(); ++call) {
            const int end = calls_[call].last < 0 ? last() : calls_[call].last;
            for (int line = calls_[call].first; line <= end; ++line) {
                ++levels_[static_cast<std::size_t>(line)];
            }
            openings_[static_cast<std::size_t>(calls_[call].first)] = static_cast<int>(call);
        }
        for (drawing::CallTree::Call &call : calls_) {
            call.level = levelOf(call.first);
        }
    }

    // The lines of `text` that `model` read.
    static QList<QByteArray> linesRead(const QByteArray &text, const drawing::ProtocolModel &model)
    {
        return text.split('\n').first(static_cast<qsizetype>(model.lines().size()));
    }

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int last() const { return lineCount() - 1; }

    // The calls open on `line`, outermost first, as the model gives them (with their parents
    // left out: the order says them).
    std::vector<drawing::CallTree::Call> openOn(int line) const
    {
        std::vector<drawing::CallTree::Call> open;
        for (const drawing::CallTree::Call &call : calls_) {
            if (call.first <= line && (call.last < 0 || call.last >= line)) {
                open.push_back(call);
            }
        }
        return open;
    }
    // How many calls are open on `line`.
    int levelOf(int line) const { return levels_[static_cast<std::size_t>(line)]; }
    const std::vector<drawing::CallTree::Call> &calls() const { return calls_; }
    // The call that `line` opens, or null.
    const drawing::CallTree::Call *opening(int line) const
    {
        const int call = openings_[static_cast<std::size_t>(line)];
        return call < 0 ? nullptr : &calls_[static_cast<std::size_t>(call)];
    }

private:
    QList<QByteArray> lines_;
    std::vector<drawing::CallTree::Call> calls_;
    std::vector<int> levels_;
    std::vector<int> openings_;
};
