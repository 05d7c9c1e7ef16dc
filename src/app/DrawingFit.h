// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QSizeF>

namespace app {

// How a drawing fills a view or a picture of some size: its points scaled, the same in both
// directions, and moved, so that the drawing stands in the middle with room around it for
// the turtle; and the pens its lines are drawn with. The one place where the drawing's
// numbers (its points and headings) become a screen's or a picture's.
class DrawingFit
{
public:
    // The width of the tree's lines in pixels, as in the SVG picture.
    static constexpr double kLineWidth = 1.5;
    // The room around the drawing in a picture, in pixels.
    static constexpr double kMargin = 20;

    DrawingFit() = default;
    // With `margin` pixels of room on every side.
    DrawingFit(const drawing::DrawingBounds &bounds, QSizeF size, double margin = kMargin);

    // Where a point of the drawing appears.
    QPointF place(const drawing::Point &point) const
    {
        return offset_ +
               scale_ * QPointF(static_cast<double>(point.x), static_cast<double>(point.y));
    }

    // Where a heading of the drawing points on the screen: a vector of length 1. Heading up is
    // towards smaller y; turning left turns towards smaller x.
    static QPointF ahead(drawing::Real heading);

    // A pen of `width` pixels at any scale, with round ends and joins.
    static QPen pen(const QColor &colour, double width = kLineWidth);

private:
    double scale_ = 1;
    QPointF offset_;
};

} // namespace app
