// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

namespace app {

// How far a view is zoomed into the drawing fitted into it, and where it looks: the factor
// (1 shows the whole drawing as fitted) and the point of the fitted drawing, as a part of the
// view's width and height, that stands in the view's middle. Zoomed in, the view never looks
// beyond the fitted drawing's edges; so the same zoom suits a view of any size.
class DrawingZoom
{
public:
    static constexpr double kLeast = 1;
    static constexpr double kMost = 1024;
    // One step of Ctrl++ or of the mouse wheel.
    static constexpr double kStep = 1.25;

    double factor() const { return factor_; }
    bool fits() const { return factor_ == kLeast; }

    // From the fitted drawing to a view of `size`.
    QTransform transform(QSizeF size) const;

    // Zooms by `times`, within kLeast and kMost, so that the point at `about` in a view of
    // `size` stays where it is.
    void zoomBy(double times, QPointF about, QSizeF size);
    // Moves the drawing by `distance` pixels of a view of `size`.
    void panBy(QPointF distance, QSizeF size);
    // The whole drawing again.
    void fit() { *this = DrawingZoom(); }

    friend bool operator==(const DrawingZoom &, const DrawingZoom &) = default;

private:
    void keepInside();

    double factor_ = kLeast;
    QPointF centre_{0.5, 0.5};
};

} // namespace app
