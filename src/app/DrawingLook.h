// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/LevelLooks.h"
#include "drawing/ModelSource.h"

namespace app {

// How the drawing window shows the levels of the recursion, beside the caret's marks: which
// levels it draws, whether each in its colour, and which call it marks as chosen in its list
// of calls. The window fills it; whatever
// paints the drawing as the window shows it (the view, a page) takes the same.
struct DrawingLook
{
    static constexpr int kEveryLevel = drawing::ModelSource::kEveryLevel;

    int deepestLevel = kEveryLevel; // the levels from 1 to this, and the lines outside calls
    bool colouredLevels = false;
    int markedCall = -1; // an index into the model's calls, or -1

    // The same for a saved picture.
    drawing::LevelStyle levelStyle() const { return {colouredLevels, false}; }
    bool shows(int level) const { return level <= deepestLevel; }

    friend bool operator==(const DrawingLook &, const DrawingLook &) = default;
};

} // namespace app
