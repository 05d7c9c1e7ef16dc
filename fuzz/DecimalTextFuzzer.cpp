// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text to 80-bit number: a valid text gives a finite number or zero (never an
// infinity or NaN), and only its first 63 characters count.

#include "FuzzCheck.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"

#include <cstdint>

namespace {

constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};

bool sameNumber(const runtime::Extended &a, const runtime::Extended &b)
{
    return a.negative() == b.negative() && a.exponent() == b.exponent() &&
           a.significand() == b.significand();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char32_t separator = kSeparators[data[0] % 3];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const std::optional<runtime::Extended> value = runtime::tryTextToFloat(text, separator);
    if (value) {
        fuzzCheck(!value->isNan() && !value->isInfinite(),
                  "a valid text converts to a finite number");
    }
    const std::optional<runtime::Extended> cut =
        runtime::tryTextToFloat(runtime::firstCodePoints(text, 63), separator);
    fuzzCheck(value.has_value() == cut.has_value() && (!value || sameNumber(*value, *cut)),
              "a text converts as its first 63 characters do");
    return 0;
}
