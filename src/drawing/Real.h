// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace drawing {

// The drawing's numbers: places, lengths, headings. The run-time layer's conversions give
// and take them as they are.
using Real = long double;

} // namespace drawing
