// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TSpinButton.h"
#include "widgets/TSpinEdit.h"

// The up and down buttons of a spin field, its child widget.
inline TSpinButton &spinButtonOf(const TSpinEdit &field)
{
    return *field.findChild<TSpinButton *>(QString(), Qt::FindDirectChildrenOnly);
}
