// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgPicture.h"

#include "drawing/ByteSink.h"

namespace drawing {

void SvgPicture::begin(const DrawingBounds &bounds)
{
    canvas_.emplace(bounds);
    std::string group = canvas_->opening() + "<g fill=\"none\" stroke=\"black\" stroke-width=\"";
    canvas_->appendPixels(group, SvgCanvas::kStrokePixels);
    group += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    output_.write(group);
    path_.reserve(kLongestItem);
}

void SvgPicture::moved(const Point &from, const Point &to, bool walksBack)
{
    if (walksBack) {
        return;
    }
    // A line goes on where the last one ended as the picture keeps places, in double
    // precision: a tree drawn from its numbers and its protocol read back from a file decide
    // alike.
    const SvgCanvas::Place start = SvgCanvas::placeOf(from);
    const SvgCanvas::Place end = SvgCanvas::placeOf(to);
    const bool continues = !path_.empty() && start == end_;
    if (!continues) {
        fromText_.clear();
        canvas_->appendPlace(fromText_, start);
    }
    toText_.clear();
    canvas_->appendPlace(toText_, end);
    if (toText_ == (continues ? endText_ : fromText_)) {
        return;
    }
    if (!continues) {
        path_ += 'M';
        path_ += fromText_;
    }
    path_ += 'L';
    path_ += toText_;
    end_ = end;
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

} // namespace drawing
