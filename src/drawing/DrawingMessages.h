// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in from `arguments`, in order, cut to the
// length of every message.
QString formatMessage(Msg id, const QStringList &arguments = {});

} // namespace drawing
