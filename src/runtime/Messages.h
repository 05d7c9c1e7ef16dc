// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/VisibleText.h"

#include <QList>
#include <QString>

namespace runtime {

// The messages of the run-time layer, which the tool and the window both show;
// messageText() gives each its German text. Every other layer has a table of its own.
enum class Msg
{
    InvalidFloat,
    FloatOverflow,
    StackOverflow,
    UnknownError,
    OutOfMemory,
};

// A formatted message is never longer than this many characters.
inline constexpr qsizetype kMaxMessageLength = 255;

QString messageText(Msg id);

// `format` with its "%s" (and "%p") places filled in from `arguments`, in order, each in its
// visible form. A message that would be longer than kMaxMessageLength characters shortens its
// longest quotes in their middle, so that its own words are always there.
QString fillMessage(QStringView format, const QList<VisibleText> &arguments);

// The text of `id`, a message of this layer or of any other (whose messageText() is found in
// the namespace of its Msg), filled in by fillMessage().
template <typename Message>
QString formatMessage(Message id, const QList<VisibleText> &arguments = {})
{
    return fillMessage(messageText(id), arguments);
}

} // namespace runtime
