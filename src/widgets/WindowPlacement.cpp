// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowPlacement.h"

#include <algorithm>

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
