// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QList>
#include <QString>

// The program's texts: the drawing window's, saving's, and the line told when no window
// system starts.
namespace app {

enum class Msg
{
    DrawingTitle,
    ShowDrawing,
    SaveProtocol,
    SavePicture,
    First,
    Previous,
    Play,
    Pause,
    Next,
    Last,
    FirstTip,
    PreviousTip,
    PlayTip,
    NextTip,
    LastTip,
    Speed,
    SpeedUnit,
    SpeedName,
    ViewName,
    Status,
    StatusEmpty,
    SvgFilter,
    PngFilter,
    ProtocolFilter,
    SaveFailed,
    NoWindowSystem,
    NoWaylandPlugin,
};

QString messageText(Msg id);

// The text of `id` with its "%s" places filled in, as every message is.
using runtime::formatMessage;

} // namespace app
