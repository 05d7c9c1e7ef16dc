// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The command-line tool's own texts.
namespace cli {

enum class Msg
{
    Usage,
    Help,
    Version,
    ArgumentCount,
    UnknownOption,
    MissingOptionValue,
    BadSeparator,
    BadDepth,
    WriteFailed,
    BadDuration,
    AnimateWithoutSvg,
    VersionWithValues,
    SeparatorNotAllowed,
    BadArgumentEncoding,
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in from `arguments`, in order, cut to the
// length of every message.
QString formatMessage(Msg id, const QStringList &arguments = {});

} // namespace cli
