// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where a window with the outer bounds `outerBounds` goes in a screen's `availableArea`: where
// it asks to be when all of it lies inside; moved the shortest way into the area when it fits
// there; otherwise, on a screen too small for it (a scaled screen, a projector), its top-left
// corner at the area's top-left corner, so that the controls there are seen. The size stays.
QRect placedWithin(const QRect &outerBounds, const QRect &availableArea);
