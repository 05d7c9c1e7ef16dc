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
    const bool continues = !path_.empty() && from == end_;
    if (!continues) {
        fromText_.clear();
        canvas_->appendPoint(fromText_, from);
    }
    toText_.clear();
    canvas_->appendPoint(toText_, to);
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

} // namespace drawing
