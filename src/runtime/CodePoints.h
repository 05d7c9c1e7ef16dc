// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace runtime {

// Every count of characters in the program counts Unicode code points, so that a
// character outside the Basic Multilingual Plane is never cut in half.
qsizetype codePointCount(QStringView text);
QString firstCodePoints(QStringView text, qsizetype count);

} // namespace runtime
