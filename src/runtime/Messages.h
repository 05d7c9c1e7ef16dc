// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/VisibleText.h"

#include <QList>
#include <QString>

namespace runtime {

// The program's messages; messageText() gives each its German text.
enum class Msg
{
    InvalidFloat,
    InsertLineFailed,
    FloatOverflow,
    StackOverflow,
    OutOfTimers,
    UnknownError,
    OutOfMemory,
    ApplicationErrorCaption,
    ApplicationErrorText,
    NoWindowSystem,
    NoWaylandPlugin,
    SpinUpName,
    SpinDownName,
    StopIconName,
};

// A formatted message is never longer than this many characters.
inline constexpr qsizetype kMaxMessageLength = 255;

QString messageText(Msg id);

// The text of `id` with its "%s" (and "%p") places filled in from `arguments`, in order,
// each in its visible form. A message that would be longer than kMaxMessageLength characters
// shortens its longest quotes in their middle, so that its own words are always there.
QString formatMessage(Msg id, const QList<VisibleText> &arguments = {});

// The same for a message text of any layer.
QString fillMessage(QStringView format, const QList<VisibleText> &arguments);

} // namespace runtime
