// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgAnimation.h"

#include "drawing/ByteSink.h"

#include "drawing/SegmentFile.h"

#include "runtime/FixedNumber.h"

namespace drawing {

namespace {

// Sizes in pixels of the 800 the picture is shown at.
constexpr Real kTurtlePixels = 5;
constexpr Real kTurtleRimPixels = 1;
// The dash is a little longer than the path, so that a browser that measures the path a
// little longer still shows all of it at the end.
constexpr Real kDashExcess = Real::quotient(1001, 1000);

// A clock value in seconds to the millisecond: SMIL has no exponent form. The command line
// allows 0.001 to 3600 seconds.
std::string seconds(double value)
{
    std::string text;
    runtime::appendFixed(text, value, 3);
    return text + 's';
}

} // namespace

void SvgAnimation::begin(const DrawingBounds &bounds)
{
    canvas_.emplace(bounds);
}

void SvgAnimation::moved(const Point &from, const Point &to, bool /*walksBack*/, int /*level*/)
{
    path_ += 'L';
    canvas_->appendPoint(path_, to);
    // Measured between the places as written, whether they come from a tree or a file.
    const Point start = SegmentFile::kept(from);
    const Point end = SegmentFile::kept(to);
    const Real across = end.x - start.x;
    const Real down = end.y - start.y;
    length_ += squareRoot(across * across + down * down);
}

// One continuous path of every move, revealed by a dash that grows (a dash offset draws in
// path order only along one path, measured in the picture's own units), and a small turtle
// that moves along the same path and leaves at the end. The stroke is sized in the picture's
// units for the 800 pixels it is shown at: a stroke that keeps its pixel width breaks the
// dashes in some browsers.
void SvgAnimation::finish()
{
    const Real dash = length_ * kDashExcess;
    const std::string duration = seconds(seconds_);
    std::string text = canvas_->opening();
    text += "<path id=\"way\" d=\"" + path_ +
            "\" fill=\"none\" stroke=\"black\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\" stroke-width=\"";
    canvas_->appendPixels(text, SvgCanvas::kStrokePixels);
    text += '"';
    if (dash > 0) {
        text += " stroke-dasharray=\"";
        canvas_->appendNumber(text, dash);
        text += ' ';
        canvas_->appendNumber(text, dash);
        text += "\" stroke-dashoffset=\"";
        canvas_->appendNumber(text, dash);
        text += "\">\n<animate attributeName=\"stroke-dashoffset\" from=\"";
        canvas_->appendNumber(text, dash);
        text += "\" to=\"0\" dur=\"" + duration + "\" fill=\"freeze\"/>\n</path>\n";
    } else {
        text += "/>\n";
    }
    text += "<circle r=\"";
    canvas_->appendPixels(text, kTurtlePixels);
    text += "\" fill=\"#2e7d32\" stroke=\"white\" stroke-width=\"";
    canvas_->appendPixels(text, kTurtleRimPixels);
    text += "\">\n<animateMotion dur=\"" + duration +
            "\" fill=\"freeze\" calcMode=\"paced\"><mpath href=\"#way\"/></animateMotion>\n"
            "<set attributeName=\"visibility\" to=\"hidden\" begin=\"" +
            duration + "\" fill=\"freeze\"/>\n</circle>\n";
    text += SvgCanvas::closing();
    output_.write(text);
}

} // namespace drawing
