// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Installs `factory` the first time a widget it serves is made, and never again: Qt asks every
// installed factory for every widget, so a second copy would only be asked in vain.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactory()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
}
