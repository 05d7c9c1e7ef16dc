// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

class ProtocolModel;

// The numbers of a protocol's growth, counted from the lines it has: for each level the
// calls made there and the lines those calls write themselves (not those of the calls made
// in them), with the totals; and the protocol one level deeper. The protocol of a tree of
// depth n without lengths of 0 has 2^(k-1) calls at level k, 2^n - 1 calls and
// 7 * 2^(n-1) - 5 lines; a protocol edited by hand gives its own.
class LevelCounts
{
public:
    struct Level
    {
        int level = 0;
        int calls = 0;
        int lines = 0;

        friend bool operator==(const Level &, const Level &) = default;
    };
    // How many characters more the deeper protocol takes in the text area (a line end
    // counting as CR LF): the least and the most, as the new level's length text has 1 to
    // runtime::kLongestLengthText characters.
    struct Characters
    {
        std::int64_t fewest = 0;
        std::int64_t most = 0;
    };

    explicit LevelCounts(const ProtocolModel &model);

    // A row a level from 1 to the deepest, after a row of level 0 when lines stand outside
    // every call.
    const std::vector<Level> &levels() const { return levels_; }
    int calls() const { return calls_; }
    int lines() const { return lines_; }

    // The protocol one level deeper: every call of the deepest level makes its two calls
    // (three turn lines and four lines that move more); without calls, the trunk's two lines.
    // For a tree of depth n, the lines of depth n + 1.
    std::int64_t deeperLines() const;
    // Whether the text area can hold the deeper protocol is whether its text's length plus
    // these fits its capacity: surely not beyond `fewest`, surely so within `most`.
    Characters deeperCharacters() const;

private:
    std::vector<Level> levels_;
    int calls_ = 0;
    int lines_ = 0;
    int deepestCalls_ = 0; // the calls of the deepest level
};

} // namespace drawing
