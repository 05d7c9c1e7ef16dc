// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"

#include <string>

namespace drawing {

// The frame of an SVG picture of the turtle's way: the view box that fits the drawing with
// a small margin, shown 800 pixels wide, and the coordinates written to a billionth of the
// drawing's size.
class SvgCanvas
{
public:
    // The width of the tree's lines, in pixels of the picture as shown.
    static constexpr Real kStrokePixels = 1.5L;

    explicit SvgCanvas(const DrawingBounds &bounds);

    // The XML declaration and the opening svg element.
    std::string opening() const;
    static const char *closing() { return "</svg>\n"; }

    // Appends "x y".
    void appendPoint(std::string &text, const Point &point) const;
    void appendNumber(std::string &text, Real value) const;
    // Appends a size given in pixels of the picture as shown, in the view box's units:
    // renderers differ in whether they keep a stroke's width when the picture is scaled.
    void appendPixels(std::string &text, Real pixels) const;

private:
    Point low_;
    Point high_;
    Real size_;
    int decimals_;
};

} // namespace drawing
