// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include "StdoutSink.h"

namespace {

// A path's data ends after the segment that takes it past this size.
constexpr std::size_t kPathSize = 1 << 19;

} // namespace

SvgPicture::SvgPicture(StdoutSink &output, const DrawingBounds &bounds)
    : output_(output), canvas_(bounds)
{
    output_.write(canvas_.opening() + "<g fill=\"none\" stroke=\"black\" stroke-width=\"1.5\" "
                                      "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n");
    path_.reserve(kPathSize + 256);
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

// The stroke keeps its width in pixels whatever the picture's size.
void SvgPicture::endPath()
{
    if (path_.empty()) {
        return;
    }
    output_.write("<path d=\"");
    output_.write(path_);
    output_.write("\" vector-effect=\"non-scaling-stroke\"/>\n");
    path_.clear();
}
