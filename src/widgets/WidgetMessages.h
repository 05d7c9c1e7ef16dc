// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QList>
#include <QString>

// The texts of the component layer: its errors, its error boxes, and the names screen readers
// tell for its parts.
namespace widgets {

enum class Msg
{
    InsertLineFailed,
    OutOfTimers,
    ApplicationErrorCaption,
    ApplicationErrorText,
    SpinUpName,
    SpinDownName,
    StopIconName,
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in, as every message is.
using runtime::formatMessage;

} // namespace widgets
