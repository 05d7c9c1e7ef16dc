// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// What screen readers take the drawing window and its view for: a window, and an image that
// the status line describes (its accessible description). Installed once, by the first view.
void installDrawingAccessibles();

} // namespace app
