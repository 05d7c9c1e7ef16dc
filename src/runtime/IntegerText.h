// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace runtime {

// Reads a 32-bit integer: leading blanks, an optional sign, then decimal digits or "$" with
// hexadecimal digits (a 32-bit two's-complement pattern, so "$FFFFFFFF" is -1), then the
// end of the text. Nothing when the text is no such integer or lies outside 32 bits.
std::optional<std::int32_t> textToInt32(QStringView text);

} // namespace runtime
