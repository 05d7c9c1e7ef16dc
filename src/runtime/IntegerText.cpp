// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/IntegerText.h"

namespace runtime {

namespace {

// Turns text into a signed 32-bit integer: leading spaces, one optional sign, then decimal digits,
// or hexadecimal ones after '$'. textToInt32 strips the prefix and picks base and limit,
// readMagnitude gathers the digits through digitValue, and a failure at any stage comes back as an
// empty optional. Trailing spaces count as failure.
std::optional<unsigned> digitValue(QChar c, unsigned base)
{
    const char16_t u = c.unicode();
    // Starting at `base` marks "no digit", since the final test accepts only smaller values.
    unsigned value = base;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (base == 16 && u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    } else if (base == 16 && u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    }
    return value < base ? std::optional<unsigned>(value) : std::nullopt;
}

// The digits of `text` in `base` as an unsigned magnitude, or nothing when there are none,
// another character follows, or the magnitude exceeds `limit`.
std::optional<std::uint64_t> readMagnitude(QStringView text, unsigned base, std::uint64_t limit)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const QChar c : text) {
        const std::optional<unsigned> digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        // Checking the limit after each digit keeps this from wrapping: at most 0xFFFFFFFF × 16 +
        // 15 fits in 64 bits.
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return magnitude;
}

} // namespace

std::optional<std::int32_t> textToInt32(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos < text.size() && text[pos] == u'$') {
        const auto pattern = readMagnitude(text.sliced(pos + 1), 16, 0xFFFFFFFFU);
        if (!pattern) {
            return std::nullopt;
        }
        const auto value = static_cast<std::uint32_t>(*pattern);
        // Hexadecimal is a bit pattern: $FFFFFFFF gives −1, and -$1, negated modulo 2^32, gives −1
        // as well.
        return static_cast<std::int32_t>(negative ? 0U - value : value);
    }
    // The negative side reaches one further, so -2147483648 is accepted; negating in 64 bits below
    // cannot overflow.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    const auto magnitude = readMagnitude(text.sliced(pos), 10, limit);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace runtime
