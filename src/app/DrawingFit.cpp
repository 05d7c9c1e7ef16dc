// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

DrawingFit::DrawingFit(const drawing::DrawingBounds &bounds, QSizeF size, double margin)
{
    const double width = static_cast<double>(bounds.high().x - bounds.low().x);
    const double height = static_cast<double>(bounds.high().y - bounds.low().y);
    const double side = std::max(width, height);
    if (side > 0) {
        // A straight line has no width: it fits by its length alone.
        const double roomX = std::max(1.0, size.width() - 2 * margin);
        const double roomY = std::max(1.0, size.height() - 2 * margin);
        scale_ =
            std::min(roomX / std::max(width, side * 1e-9), roomY / std::max(height, side * 1e-9));
    }
    // The drawing's centre at the middle of the size.
    const QPointF centre(static_cast<double>(bounds.low().x) + width / 2,
                         static_cast<double>(bounds.low().y) + height / 2);
    offset_ = QPointF(size.width() / 2, size.height() / 2) - scale_ * centre;
}

QPointF DrawingFit::ahead(drawing::Real heading)
{
    const double radians = static_cast<double>(heading) * std::numbers::pi / 180;
    return {-std::sin(radians), -std::cos(radians)};
}

QPen DrawingFit::pen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

} // namespace app
