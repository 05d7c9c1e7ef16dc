// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/CodePoints.h"

#include <QList>

namespace runtime {

namespace {

// The number of UTF-16 units that hold the first `count` code points of `text`.
qsizetype unitsOfFirstCodePoints(QStringView text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype seen = 0; seen < count && units < text.size(); ++seen) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() &&
                          text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}

} // namespace

qsizetype codePointCount(QStringView text)
{
    return text.toUcs4().size();
}

QString firstCodePoints(QStringView text, qsizetype count)
{
    return text.first(unitsOfFirstCodePoints(text, count)).toString();
}

} // namespace runtime
