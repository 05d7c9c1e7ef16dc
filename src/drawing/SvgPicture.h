// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/PictureWriter.h"
#include "drawing/SvgCanvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace drawing {

class ByteSink;

// The still picture of the turtle's way, written as the moves arrive: each line once (a
// walk back is not drawn again), a line shorter than the picture's resolution not at all,
// in short paths, which every renderer takes however large the picture.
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
    // A path's data ends after the segment that takes it past this size.
    static constexpr std::size_t kPathSize = kLongestItem - kLongestSegment - kPathTags - 1;

    explicit SvgPicture(ByteSink &output) : output_(output) {}

    void begin(const DrawingBounds &bounds) override;
    void moved(const Point &from, const Point &to, bool walksBack) override;
    void finish() override;

private:
    void endPath();

    ByteSink &output_;
    std::optional<SvgCanvas> canvas_;
    std::string path_;     // the data of the path being written
    SvgCanvas::Place end_; // where the path ends
    std::string endText_;  // that point as written
    std::string fromText_;
    std::string toText_;
};

} // namespace drawing
