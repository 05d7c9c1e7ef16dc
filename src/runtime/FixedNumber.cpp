// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/FixedNumber.h"

#include <algorithm>
#include <charconv>

namespace runtime {

void appendFixed(std::string &text, double value, int decimals)
{
    char digits[64];
    const char *first = digits;
    const char *last =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
            .ptr;
    if (std::find(first, last, '.') != last) {
        while (last[-1] == '0') {
            --last;
        }
        if (last[-1] == '.') {
            --last;
        }
    }
    if (last - first == 2 && first[0] == '-' && first[1] == '0') {
        text += '0';
        return;
    }
    text.append(first, last);
}

} // namespace runtime
