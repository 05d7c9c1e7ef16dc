// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runtime {

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG), or "."
// when the locale names none. Programs read it once at start and keep it.
char32_t systemDecimalSeparator();

} // namespace runtime
