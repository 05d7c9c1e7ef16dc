// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgCanvas.h"

#include "runtime/FixedNumber.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// The margin around the drawing, as a part of its size.
constexpr Real kMargin = 0.02L;
// The picture is shown this many pixels wide and high.
constexpr Real kShownPixels = 800;

// Segment ends closer than a billionth of the drawing's size are the same point: the
// decimal places to write them with. The size lies between 1 and twice the largest
// coordinate, so the logarithm is finite.
int decimalsFor(Real size)
{
    return std::max(0, 9 - static_cast<int>(std::floor(std::log10(size))));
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
void SvgCanvas::appendPixels(std::string &text, Real pixels) const
{
    const Real viewSize = std::max(high_.x - low_.x, high_.y - low_.y) + 2 * kMargin * size_;
    appendNumber(text, pixels * viewSize / kShownPixels);
}

void SvgCanvas::appendPoint(std::string &text, const Point &point) const
{
    appendNumber(text, point.x);
    text += ' ';
    appendNumber(text, point.y);
}

void SvgCanvas::appendNumber(std::string &text, Real value) const
{
    runtime::appendFixed(text, static_cast<double>(value), decimals_);
}

} // namespace drawing
