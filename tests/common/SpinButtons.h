// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TSpinButton.h"
#include "widgets/TSpinEdit.h"

#include <functional>
#include <utility>

// The up and down buttons of a spin field, its child widget.
inline TSpinButton &spinButtonOf(const TSpinEdit &field)
{
    return *field.findChild<TSpinButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// How the buttons start their repeat timer, replaced: `start` returns the timer's id, or 0
// for a system that has no timer free.
struct TSpinButtonTimers
{
    static void replace(TSpinButton &button, std::function<int(int milliseconds)> start)
    {
        button.timerStart_ = std::move(start);
    }
};
