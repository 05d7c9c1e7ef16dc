// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace runtime {

// Appends `value` in fixed notation with at most `decimals` places, as pictures and their
// clocks write numbers: locale-independent, without trailing zeros and without "-0". Fewer
// than no places round to tens (−1), hundreds (−2) and so on, to nearest with ties to even,
// and are written with their zeros: −2 writes 123456.7 as 123500.
void appendFixed(std::string &text, double value, int decimals);

} // namespace runtime
