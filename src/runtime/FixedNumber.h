// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace runtime {

// Appends `value` in fixed notation with at most `decimals` places, as pictures and their
// clocks write numbers: locale-independent, without trailing zeros and without "-0".
void appendFixed(std::string &text, double value, int decimals);

} // namespace runtime
