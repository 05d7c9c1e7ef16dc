// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QList>
#include <QString>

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
    LevelsWithoutSvg,
    LevelsWithAnimation,
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in, as every message is.
using runtime::formatMessage;

} // namespace cli
