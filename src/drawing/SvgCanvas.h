// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"

#include <string>

namespace drawing {

// The frame of an SVG picture of the turtle's way: the view box that fits the drawing with
// a small margin, shown 800 pixels wide, and the coordinates written to a billionth of the
// drawing's size, to the same ten significant digits of it at any size: a number shows no
// digit below the drawing's resolution.
class SvgCanvas
{
public:
    // The width of the tree's lines, in pixels of the picture as shown.
    static constexpr Real kStrokePixels = Real::quotient(3, 2);

    explicit SvgCanvas(const DrawingBounds &bounds);

    // The XML declaration and the opening svg element.
    std::string opening() const;
    static const char *closing() { return "</svg>\n"; }

    // A point as the picture keeps it, in double precision: places that differ only beyond it
    // are one place to the picture.
    struct Place
    {
        double x = 0;
        double y = 0;

        friend bool operator==(const Place &, const Place &) = default;
    };
    static Place placeOf(const Point &point)
    {
        return {static_cast<double>(point.x), static_cast<double>(point.y)};
    }

    // Appends "x y".
    void appendPoint(std::string &text, const Point &point) const
    {
        appendPlace(text, placeOf(point));
    }
    void appendPlace(std::string &text, const Place &place) const;
    void appendNumber(std::string &text, const Real &value) const
    {
        appendNumber(text, static_cast<double>(value));
    }
    void appendNumber(std::string &text, double value) const;
    // Appends a size given in pixels of the picture as shown, in the view box's units:
    // renderers differ in whether they keep a stroke's width when the picture is scaled.
    void appendPixels(std::string &text, const Real &pixels) const;

private:
    Point low_;
    Point high_;
    Real size_;
    int decimals_;
};

} // namespace drawing
