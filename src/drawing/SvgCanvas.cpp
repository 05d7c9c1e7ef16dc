// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgCanvas.h"

#include "runtime/FixedNumber.h"

#include <algorithm>

namespace drawing {

namespace {

// The margin around the drawing, as a part of its size.
constexpr Real kMargin = Real::quotient(2, 100);
// The picture is shown this many pixels wide and high.
constexpr Real kShownPixels = 800;
// The significant digits of a drawing's size that its numbers are written with.
constexpr int kSizeDigits = 10;

// Segment ends closer than a billionth of the drawing's size are the same point: the
// decimal places to write them with, negative for a drawing of 10^10 and more, whose numbers
// are rounded to tens, hundreds and so on. The size lies between 1 and twice the largest
// coordinate; its decimal exponent is found by exact comparisons with powers of ten.
int decimalsFor(const Real &size)
{
    int exponent = 0;
    for (Real power = 10; power <= size; power = power * 10) {
        ++exponent;
    }
    return kSizeDigits - 1 - exponent;
}

} // namespace

SvgCanvas::SvgCanvas(const DrawingBounds &bounds)
    : low_(bounds.low()), high_(bounds.high()), size_(bounds.size()), decimals_(decimalsFor(size_))
{}

std::string SvgCanvas::opening() const
{
    const Real margin = kMargin * size_;
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
    appendPoint(text, {low_.x - margin, low_.y - margin});
    text += ' ';
    appendPoint(text, {high_.x - low_.x + 2 * margin, high_.y - low_.y + 2 * margin});
    text += "\" width=\"800\" height=\"800\">\n";
    return text;
}

// The view box's longer side, margins included, is shown 800 pixels long.
void SvgCanvas::appendPixels(std::string &text, const Real &pixels) const
{
    const Real viewSize = std::max(high_.x - low_.x, high_.y - low_.y) + 2 * kMargin * size_;
    appendNumber(text, pixels * viewSize / kShownPixels);
}

void SvgCanvas::appendPlace(std::string &text, const Place &place) const
{
    appendNumber(text, place.x);
    text += ' ';
    appendNumber(text, place.y);
}

void SvgCanvas::appendNumber(std::string &text, double value) const
{
    runtime::appendFixed(text, value, decimals_);
}

} // namespace drawing
