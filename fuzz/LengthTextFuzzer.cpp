// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The length text of any finite 80-bit number has at most 10 characters, and reads back
// through the decimal conversion to a number whose length text is itself, wherever that
// number is still inside the 80-bit range.

#include "FuzzCheck.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/LengthText.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};

// Ten bytes as an 80-bit number; the explicit integer bit follows the exponent, as in
// every number the x87 unit computes (other patterns are invalid operands, not numbers).
runtime::Extended numberOf(const std::uint8_t *bytes)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) {
        significand = (significand << 8) | bytes[i];
    }
    const auto exponent = static_cast<std::uint16_t>(((bytes[9] & 0x7F) << 8) | bytes[8]);
    significand = exponent != 0 ? significand | runtime::Extended::kIntegerBit
                                : significand & ~runtime::Extended::kIntegerBit;
    return {(bytes[9] & 0x80) != 0, exponent, significand};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 11) {
        return 0;
    }
    const char32_t separator = kSeparators[data[10] % 3];
    const runtime::Extended length = numberOf(data);
    if (length.isNan() || length.isInfinite()) {
        return 0;
    }
    const QString text = runtime::lengthText(length, separator);
    fuzzCheck(runtime::codePointCount(text) <= 10, "at most 10 characters");
    if (const std::optional<runtime::Extended> readBack =
            runtime::tryTextToFloat(text, separator)) {
        fuzzCheck(runtime::lengthText(*readBack, separator) == text,
                  "a length text reads back to itself");
    }
    return 0;
}
