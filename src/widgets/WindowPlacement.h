// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where a window with the outer bounds `outerBounds` goes in a screen's `availableArea`: where
// it asks to be when all of it lies inside; moved the shortest way into the area when it fits
// there; otherwise, on a screen too small for it (a scaled screen, a projector), its top-left
// corner at the area's top-left corner, so that the controls there are seen. The size stays.
QRect placedWithin(const QRect &outerBounds, const QRect &availableArea);

// Where a second window goes beside the window `other` (both as outer bounds) in a screen's
// `availableArea`, `gap` pixels apart where there is room: beside all of `other` where the area has
// room for `minimum` there, on its right or else on its left; else beside `keepInSight`, the part
// of `other` that must stay uncovered, on its right or else on its left. It is as large as
// `preferred` where the room allows, and never smaller than `minimum`, and it stands as high as
// `other` as far as the area allows. Where no side has room, it takes `minimum` and the place
// inside the area that covers the least of `keepInSight`.
QRect placedBeside(const QRect &other, const QRect &keepInSight, QSize preferred, QSize minimum,
                   const QRect &availableArea, int gap);
