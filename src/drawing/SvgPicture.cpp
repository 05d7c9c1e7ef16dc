// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include "ByteSink.h"

#include <string_view>

namespace {

// libxml2 (and so rsvg-convert) stops with "Huge input lookup" once it has read 10,000,000
// bytes without dropping what it parsed. It drops them only between two items of content (a
// tag, a text) that it reaches with fewer than 500 bytes left in its buffer, which it refills
// below 250: an item shorter than 250 bytes always ends in that window, so every path element
// stays shorter, with its tags and a last segment of four numbers of up to 21 characters.
constexpr std::size_t kLongestItem = 250;
constexpr std::size_t kLongestSegment = 2 + 4 * 21 + 2;
constexpr std::size_t kPathTags = std::string_view("<path d=\"\"/>\n").size();
// A path's data ends after the segment that takes it past this size.
constexpr std::size_t kPathSize = kLongestItem - kLongestSegment - kPathTags - 1;

} // namespace

SvgPicture::SvgPicture(ByteSink &output, const DrawingBounds &bounds)
    : output_(output), canvas_(bounds)
{
    std::string group = canvas_.opening() + "<g fill=\"none\" stroke=\"black\" stroke-width=\"";
    canvas_.appendPixels(group, SvgCanvas::kStrokePixels);
    group += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    output_.write(group);
    path_.reserve(kLongestItem);
}

void SvgPicture::moved(const Point &from, const Point &to, bool walksBack)
{
    if (walksBack) {
        return;
    }
    const bool continues = !path_.empty() && from == end_;
    if (!continues) {
        fromText_.clear();
        canvas_.appendPoint(fromText_, from);
    }
    toText_.clear();
    canvas_.appendPoint(toText_, to);
    if (toText_ == (continues ? endText_ : fromText_)) {
        return;
    }
    if (!continues) {
        path_ += 'M';
        path_ += fromText_;
    }
    path_ += 'L';
    path_ += toText_;
    end_ = to;
    endText_.swap(toText_);
    if (path_.size() > kPathSize) {
        endPath();
    }
}

void SvgPicture::finish()
{
    endPath();
    output_.write("</g>\n");
    output_.write(SvgCanvas::closing());
}

void SvgPicture::endPath()
{
    if (path_.empty()) {
        return;
    }
    output_.write("<path d=\"");
    output_.write(path_);
    output_.write("\"/>\n");
    path_.clear();
}
