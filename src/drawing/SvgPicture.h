// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/LevelLooks.h"
#include "drawing/PictureWriter.h"
#include "drawing/SvgCanvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

class ByteSink;

// The still picture of the turtle's way, written as the moves arrive: each line once (a
// walk back is not drawn again), a line shorter than the picture's resolution not at all,
// in short paths, which every renderer takes however large the picture. With a level style
// each path holds the lines of one look (LevelLooks): its colour, its width or both.
class SvgPicture final : public PictureWriter
{
public:
    // libxml2 (and so rsvg-convert) stops with "Huge input lookup" once it has read
    // 10,000,000 bytes without dropping what it parsed. It drops them only between two items
    // of content (a tag, a text) that it reaches with fewer than 500 bytes left in its
    // buffer, which it refills below 250: an item shorter than 250 bytes always ends in that
    // window, so every path element stays shorter, with its tags and a last segment of four
    // numbers of up to 21 characters.
    static constexpr std::size_t kLongestItem = 250;
    static constexpr std::size_t kLongestSegment = 2 + 4 * 21 + 2;
    static constexpr std::size_t kPathTags = std::string_view("<path d=\"\"/>\n").size();
    // A path's data ends after the segment that takes it past this size, less the size of
    // its look's attributes.
    static constexpr std::size_t kPathSize = kLongestItem - kLongestSegment - kPathTags - 1;

    explicit SvgPicture(ByteSink &output, LevelStyle levels = {}) : output_(output), levels_(levels)
    {}

    bool showsLevels() const override { return levels_.any(); }

    void begin(const DrawingBounds &bounds) override;
    void moved(const Point &from, const Point &to, bool walksBack, int level) override;
    void finish() override;

private:
    // The path being written of one look.
    struct Path
    {
        std::string data;
        SvgCanvas::Place end; // where it ends
        std::string endText;  // that point as written
        std::string ending;   // what closes its element: its look's attributes and the tag's end
    };

    std::size_t lookOf(int level) const;
    std::string attributesOf(int level) const;
    void endPath(Path &path);

    ByteSink &output_;
    LevelStyle levels_;
    std::optional<SvgCanvas> canvas_;
    std::vector<Path> paths_; // one a look: only one without a level style
    std::size_t pathSize_ = kPathSize;
    std::string fromText_;
    std::string toText_;
};

} // namespace drawing
