// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

QRect placedWithin(const QRect &outerBounds, const QRect &availableArea)
{
    const QSize size = outerBounds.size();
    if (size.width() > availableArea.width() || size.height() > availableArea.height()) {
        return {availableArea.topLeft(), size};
    }
    const int left = std::clamp(outerBounds.x(), availableArea.x(),
                                availableArea.x() + availableArea.width() - size.width());
    const int top = std::clamp(outerBounds.y(), availableArea.y(),
                               availableArea.y() + availableArea.height() - size.height());
    return {QPoint(left, top), size};
}

namespace {

// The column of the area right of `obstacle` (or left of it), `gap` pixels apart where it has
// room for that, as wide as `width` where it has room for that, and at least `least` wide;
// nothing where it has not.
std::optional<QRect> columnBeside(const QRect &obstacle, bool right, int width, int least,
                                  const QRect &area, int gap)
{
    const int room = right ? area.right() - obstacle.right() : obstacle.left() - area.left();
    if (room < least) {
        return std::nullopt;
    }
    const int apart = std::min(gap, room - least);
    const int taken = std::min(width, room - apart);
    const int left = right ? obstacle.right() + 1 + apart : obstacle.left() - apart - taken;
    return QRect(left, area.top(), taken, area.height());
}

int overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

QRect placedBeside(const QRect &other, const QRect &keepInSight, QSize preferred, QSize minimum,
                   const QRect &availableArea, int gap)
{
    const QSize size = preferred.boundedTo(availableArea.size()).expandedTo(minimum);
    for (const QRect &obstacle : {other, keepInSight}) {
        for (const bool right : {true, false}) {
            if (const std::optional<QRect> column = columnBeside(
                    obstacle, right, size.width(), minimum.width(), availableArea, gap)) {
                // As high as `other`, as far as the area allows.
                const int top =
                    std::max(availableArea.top(),
                             std::min(other.top(), availableArea.bottom() + 1 - size.height()));
                return {QPoint(column->left(), top), QSize(column->width(), size.height())};
            }
        }
    }
    // In one of the area's corners, the one that covers the least.
    const QRect area = availableArea;
    const std::array<QPoint, 4> corners{
        QPoint(area.right() + 1 - minimum.width(), area.top()),
        QPoint(area.left(), area.top()),
        QPoint(area.right() + 1 - minimum.width(), area.bottom() + 1 - minimum.height()),
        QPoint(area.left(), area.bottom() + 1 - minimum.height()),
    };
    QRect best;
    int bestOverlap = -1;
    for (const QPoint &corner : corners) {
        const QRect candidate = placedWithin(QRect(corner, minimum), area);
        const int covered = overlap(candidate, keepInSight);
        if (bestOverlap < 0 || covered < bestOverlap) {
            best = candidate;
            bestOverlap = covered;
        }
    }
    return best;
}
