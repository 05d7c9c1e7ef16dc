// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingZoom.h"

#include <algorithm>

namespace app {

QTransform DrawingZoom::transform(QSizeF size) const
{
    return {factor_,
            0,
            0,
            factor_,
            size.width() * (0.5 - factor_ * centre_.x()),
            size.height() * (0.5 - factor_ * centre_.y())};
}

void DrawingZoom::zoomBy(double times, QPointF about, QSizeF size)
{
    if (size.isEmpty()) {
        return;
    }
    // The place under `about`, as a part of the fitted drawing's width and height.
    const QPointF part = transform(size).inverted().map(about);
    const QPointF held(part.x() / size.width(), part.y() / size.height());
    const QPointF from(about.x() / size.width() - 0.5, about.y() / size.height() - 0.5);
    factor_ = std::clamp(factor_ * times, kLeast, kMost);
    centre_ = held - from / factor_;
    keepInside();
}

void DrawingZoom::panBy(QPointF distance, QSizeF size)
{
    if (size.isEmpty()) {
        return;
    }
    centre_ -= QPointF(distance.x() / size.width(), distance.y() / size.height()) / factor_;
    keepInside();
}

// The view's half width is 0.5 / factor of the fitted drawing's width.
void DrawingZoom::keepInside()
{
    const double half = 0.5 / factor_;
    centre_ =
        QPointF(std::clamp(centre_.x(), half, 1 - half), std::clamp(centre_.y(), half, 1 - half));
}

} // namespace app
