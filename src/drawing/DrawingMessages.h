// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QList>
#include <QString>

// The texts of the drawing, shared by the command-line tool and the drawing window.
namespace drawing {

enum class Msg
{
    NotACommand,
    NotBackAtStart,
    ReadFailed,
    DrawingTooLarge,
    TempFileFailed,
    AnimationTooLong,
    TempDirectoryUnusable,
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in, as every message is.
using runtime::formatMessage;

} // namespace drawing
