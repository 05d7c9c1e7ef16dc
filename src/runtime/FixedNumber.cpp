// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/FixedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace runtime {

namespace {

// The places after the point that write a double of 1 or more exactly: its last place is
// 2^−52 or larger.
constexpr int kExactPlaces = 52;

// `value` rounded to a multiple of 10^zeros, from its exact decimal expansion, so that it is
// rounded once. Below 1 it is 0.
void appendRounded(std::string &text, double value, int zeros)
{
    char digits[400]; // the largest double with its exact places
    const char *const end = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                          std::chars_format::fixed, kExactPlaces)
                                .ptr;
    const std::string_view all(digits, static_cast<std::size_t>(end - digits));
    const std::size_t point = all.find('.');
    const std::size_t kept = point > static_cast<std::size_t>(zeros) ? point - zeros : 0;
    std::string head(all.substr(0, kept));
    // The digits below the kept ones, the point left out: above, at or below one half.
    std::string rest(all.substr(kept, point - kept));
    rest += all.substr(point + 1);
    if (kept == 0) {
        rest.insert(0, static_cast<std::size_t>(zeros) - point, '0');
    }
    const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
    const bool odd = !head.empty() && (head.back() - '0') % 2 != 0;
    if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || odd))) {
        std::size_t at = head.size();
        while (at > 0 && head[at - 1] == '9') {
            head[--at] = '0';
        }
        if (at == 0) {
            head.insert(head.begin(), '1');
        } else {
            ++head[at - 1];
        }
    }
    if (head.find_first_not_of('0') == std::string::npos) {
        text += '0';
        return;
    }
    if (value < 0) {
        text += '-';
    }
    text += head;
    text.append(static_cast<std::size_t>(zeros), '0');
}

} // namespace

void appendFixed(std::string &text, double value, int decimals)
{
    if (decimals < 0 && std::isfinite(value)) {
        appendRounded(text, value, -decimals);
        return;
    }
    char digits[64];
    const char *first = digits;
    const char *last = std::to_chars(digits, digits + sizeof digits, value,
                                     std::chars_format::fixed, std::max(decimals, 0))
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
