// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Qt aborts with several lines of its own when it finds no window system. The program
// checks first, so it can end with one line of its own and exit code 255.
namespace WindowSystem {

// True when Qt's platform will find its display: the X server named by DISPLAY, a Wayland
// socket, or a platform that needs none (offscreen). `where` tells which display was tried.
bool reachable(QString *where);

} // namespace WindowSystem
