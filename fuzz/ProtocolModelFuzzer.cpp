// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The recursion in the drawing window's model of any text: on every line the calls open are
// those that matching VW and RW lines as brackets gives, every step lands on a line from the
// one it starts at on, the segments in level order are all segments, their levels rising,
// and the counts per level add up to the lines and calls read.

#include "FuzzCheck.h"

#include "drawing/LevelCounts.h"
#include "drawing/ProtocolModel.h"

#include "common/CallMatching.h"

#include <algorithm>
#include <cstdint>

namespace {

void checkCalls(const drawing::ProtocolModel &model, const CallMatching &matching)
{
    const drawing::CallTree &tree = model.callTree();
    for (int line = 0; line < matching.lineCount(); ++line) {
        std::vector<drawing::CallTree::Call> open = tree.openAt(line);
        for (drawing::CallTree::Call &call : open) {
            call.parent = -1;
        }
        fuzzCheck(open == matching.openOn(line), "the calls open are the matching's");
        fuzzCheck(model.lines()[static_cast<std::size_t>(line)].level == matching.levelOf(line),
                  "a line's level is the number of calls open on it");
        for (const int step : {tree.stepInto(line), tree.stepOver(line), tree.stepOut(line)}) {
            fuzzCheck(step >= line && step <= matching.last(), "a step goes on within the lines");
        }
        const std::optional<drawing::ProtocolModel::WayBack> way = model.wayBack(line);
        fuzzCheck(way.has_value() ==
                      (tree.innermostAt(line) >= 0 &&
                       tree.calls()[static_cast<std::size_t>(tree.innermostAt(line))].last == line),
                  "a way back is told on the RW line that closes a call");
    }
}

void checkLevels(const drawing::ProtocolModel &model)
{
    const std::vector<int> &byLevel = model.segmentsByLevel();
    std::vector<int> sorted = byLevel;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        fuzzCheck(sorted[i] == static_cast<int>(i), "the level order holds every segment once");
    }
    for (std::size_t i = 1; i < byLevel.size(); ++i) {
        const auto &before = model.segments()[static_cast<std::size_t>(byLevel[i - 1])];
        const auto &after = model.segments()[static_cast<std::size_t>(byLevel[i])];
        fuzzCheck(before.level < after.level ||
                      (before.level == after.level && byLevel[i - 1] < byLevel[i]),
                  "the level order goes by level, then by the protocol");
    }
    const drawing::LevelCounts counts(model);
    int lines = 0;
    int calls = 0;
    for (const drawing::LevelCounts::Level &level : counts.levels()) {
        lines += level.lines;
        calls += level.calls;
    }
    fuzzCheck(lines == static_cast<int>(model.lines().size()) && lines == counts.lines(),
              "the lines per level add up to the lines");
    fuzzCheck(calls == static_cast<int>(model.callTree().calls().size()) && calls == counts.calls(),
              "the calls per level add up to the calls");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const drawing::ProtocolModel model(text, U'.');
    checkCalls(model, CallMatching(CallMatching::linesRead(text, model)));
    checkLevels(model);
    return 0;
}
