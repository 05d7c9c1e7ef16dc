// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/DecimalSeparator.h"

#include <QLocale>
#include <QString>

namespace runtime {

char32_t systemDecimalSeparator()
{
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    return separator.isEmpty() ? U'.' : static_cast<char32_t>(separator.first());
}

} // namespace runtime
