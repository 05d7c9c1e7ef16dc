// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The length text of any finite 80-bit number has at most 10 characters, and reads back
// through the decimal conversion to a number whose length text is itself, wherever that
// number is still inside the 80-bit range.

#include "FuzzCheck.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/LengthText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};

// Ten bytes as an 80-bit number; the explicit integer bit follows the exponent, as in
// every number the x87 unit computes (other patterns are invalid operands, not numbers).
long double numberOf(const std::uint8_t *bytes)
{
    unsigned char pattern[16] = {};
    std::memcpy(pattern, bytes, 10);
    const bool normal = ((pattern[9] & 0x7F) | pattern[8]) != 0;
    pattern[7] = static_cast<unsigned char>(normal ? pattern[7] | 0x80 : pattern[7] & 0x7F);
    long double value = 0;
    std::memcpy(&value, pattern, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 11) {
        return 0;
    }
    const char32_t separator = kSeparators[data[10] % 3];
    const long double length = numberOf(data);
    if (!std::isfinite(length)) {
        return 0;
    }
    const QString text = runtime::lengthText(length, separator);
    fuzzCheck(runtime::codePointCount(text) <= 10, "at most 10 characters");
    if (const std::optional<long double> readBack = runtime::tryTextToFloat(text, separator)) {
        fuzzCheck(runtime::lengthText(*readBack, separator) == text,
                  "a length text reads back to itself");
    }
    return 0;
}
