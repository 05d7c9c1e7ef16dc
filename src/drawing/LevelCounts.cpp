// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LevelCounts.h"

#include "drawing/ProtocolModel.h"

#include "runtime/LengthText.h"
#include "runtime/TreeLevels.h"

namespace drawing {

namespace {

using runtime::TreeLevels;

// A line end counts as CR LF in the text area.
constexpr std::int64_t kLineEnd = 2;

// The characters `line` takes in the text area.
std::int64_t characters(const runtime::ProtocolLine &line)
{
    return line.text.size() + kLineEnd;
}

// The characters of a call's move forward and its move back by a length text of
// `textLength`, as the writer spells them.
std::int64_t moveLines(int textLength)
{
    const QString text(textLength, u'0');
    return characters(TreeLevels::forwardLine(text)) + characters(TreeLevels::backwardLine(text));
}

} // namespace

LevelCounts::LevelCounts(const ProtocolModel &model)
    : lines_(static_cast<int>(model.lines().size()))
{
    const CallTree &tree = model.callTree();
    levels_.resize(static_cast<std::size_t>(tree.deepestLevel()) + 1);
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        levels_[level].level = static_cast<int>(level);
    }
    for (const CallTree::Call &call : tree.calls()) {
        ++levels_[static_cast<std::size_t>(call.level)].calls;
    }
    for (const ProtocolModel::Line &line : model.lines()) {
        ++levels_[static_cast<std::size_t>(line.level)].lines;
    }
    calls_ = static_cast<int>(tree.calls().size());
    deepestCalls_ = levels_.back().calls;
    if (levels_.front().lines == 0) {
        levels_.erase(levels_.begin());
    }
}

std::int64_t LevelCounts::deeperLines() const
{
    return deepestCalls_ == 0 ? lines_ + 2 : lines_ + std::int64_t{7} * deepestCalls_;
}

LevelCounts::Characters LevelCounts::deeperCharacters() const
{
    const std::int64_t turns = characters(TreeLevels::turnLine(TreeLevels::kFirstTurn)) +
                               characters(TreeLevels::turnLine(TreeLevels::kSecondTurn)) +
                               characters(TreeLevels::turnLine(TreeLevels::kThirdTurn));
    const auto added = [&](int textLength) {
        return deepestCalls_ == 0 ? moveLines(textLength)
                                  : deepestCalls_ * (turns + 2 * moveLines(textLength));
    };
    return {added(1), added(runtime::kLongestLengthText)};
}

} // namespace drawing
