// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgPicture.h"

#include "drawing/ByteSink.h"

namespace drawing {

namespace {

// The looks with a level style: one for the lines outside every call, then one for each pair
// of a colour and a width, so that few paths are open at a time, whatever the depth.
constexpr std::size_t kLooks = 1 + LevelLooks::kColours.size() * LevelLooks::kWidths.size();
// Every look a level can have is that of a level up to this one: the colours repeat after
// eight levels, and the width stays from the eighth on.
constexpr int kLevelsOfEveryLook =
    static_cast<int>(LevelLooks::kColours.size() + LevelLooks::kWidths.size());

// The colour's attribute value, as "#rrggbb".
std::string hexadecimal(const Colour &colour)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 0xF];
    }
    return text;
}

} // namespace

void SvgPicture::begin(const DrawingBounds &bounds)
{
    canvas_.emplace(bounds);
    std::string group = canvas_->opening() + "<g fill=\"none\" stroke=\"black\" stroke-width=\"";
    canvas_->appendPixels(group, SvgCanvas::kStrokePixels);
    group += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    output_.write(group);
    paths_.resize(levels_.any() ? kLooks : 1);
    for (int level = 0; level <= (levels_.any() ? kLevelsOfEveryLook : 0); ++level) {
        Path &path = paths_[lookOf(level)];
        const std::string attributes = attributesOf(level);
        path.ending = '"' + attributes + "/>\n";
        path.data.reserve(kLongestItem);
        pathSize_ = std::min(pathSize_, kPathSize - attributes.size());
    }
}

std::size_t SvgPicture::lookOf(int level) const
{
    if (!levels_.any() || level < 1) {
        return 0;
    }
    const std::size_t colour = levels_.colours ? LevelLooks::colourIndex(level) : 0;
    const std::size_t width = levels_.widths ? LevelLooks::widthIndex(level) : 0;
    return 1 + colour * LevelLooks::kWidths.size() + width;
}

// Nothing without a level style: the group's stroke is the paths'.
std::string SvgPicture::attributesOf(int level) const
{
    std::string text;
    if (levels_.colours) {
        text += " stroke=\"" + hexadecimal(LevelLooks::colourOf(level)) + '"';
    }
    if (levels_.widths && level >= 1) {
        text += " stroke-width=\"";
        // The widths are binary fractions, exactly doubles.
        canvas_->appendPixels(text, SvgCanvas::kStrokePixels *
                                        Real::fromDouble(LevelLooks::widthOf(level)));
        text += '"';
    }
    return text;
}

void SvgPicture::moved(const Point &from, const Point &to, bool walksBack, int level)
{
    if (walksBack) {
        return;
    }
    // A line goes on where the last one ended as the picture keeps places, in double
    // precision: a tree drawn from its numbers and its protocol read back from a file decide
    // alike.
    const SvgCanvas::Place start = SvgCanvas::placeOf(from);
    const SvgCanvas::Place end = SvgCanvas::placeOf(to);
    Path &path = paths_[lookOf(level)];
    const bool continues = !path.data.empty() && start == path.end;
    if (!continues) {
        fromText_.clear();
        canvas_->appendPlace(fromText_, start);
    }
    toText_.clear();
    canvas_->appendPlace(toText_, end);
    if (toText_ == (continues ? path.endText : fromText_)) {
        return;
    }
    if (!continues) {
        path.data += 'M';
        path.data += fromText_;
    }
    path.data += 'L';
    path.data += toText_;
    path.end = end;
    path.endText.swap(toText_);
    if (path.data.size() > pathSize_) {
        endPath(path);
    }
}

void SvgPicture::finish()
{
    for (Path &path : paths_) {
        endPath(path);
    }
    output_.write("</g>\n");
    output_.write(SvgCanvas::closing());
}

void SvgPicture::endPath(Path &path)
{
    if (path.data.empty()) {
        return;
    }
    output_.write("<path d=\"");
    output_.write(path.data);
    output_.write(path.ending);
    path.data.clear();
}

} // namespace drawing
