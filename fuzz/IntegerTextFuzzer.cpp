// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-bit integer syntax of the depth field: whatever it reads, its own plain decimal
// form reads back to the same value.

#include "FuzzCheck.h"

#include "runtime/IntegerText.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const std::optional<std::int32_t> value = runtime::textToInt32(text)) {
        fuzzCheck(runtime::textToInt32(QString::number(*value)) == value,
                  "the plain decimal form of a value reads back to it");
    }
    return 0;
}
