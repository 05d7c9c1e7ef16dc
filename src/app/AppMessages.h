// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QList>
#include <QString>

// The program's texts: the drawing window's, saving's, and the lines told when the window
// system cannot start or goes away.
namespace app {

// A caption's "&" marks the letter that, with Alt, presses its button or takes its entry.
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
    FullScreen,
    LeaveFullScreen,
    FirstTip,
    PreviousTip,
    PlayTip,
    NextTip,
    LastTip,
    FullScreenTip,
    StepInto,
    StepOver,
    StepOut,
    StepIntoTip,
    StepOverTip,
    StepOutTip,
    ShowCalls,
    ShowCallsTip,
    OpenCalls,
    OpenCall,
    UnclosedCall,
    InnermostCall,
    LevelLimit,
    LevelLimitName,
    PlayLevels,
    PlayLevelsTip,
    ColouredLevels,
    ColouredLevelsTip,
    PauseAtLevel,
    PauseAtLevelName,
    NoPause,
    ShowCounts,
    ShowCountsTip,
    CountsName,
    CountsLevel,
    CountsCalls,
    CountsLines,
    CountsOutside,
    CountsTotal,
    DeeperLines,
    DeeperFits,
    DeeperMayNotFit,
    DeeperDoesNotFit,
    Speed,
    SpeedUnitOne,
    SpeedUnit,
    SpeedName,
    Zoom,
    ZoomTip,
    ViewName,
    LegendName,
    LegendDrawn,
    LegendLater,
    LegendLine,
    LegendCall,
    LegendTurtle,
    LegendWayBack,
    LevelLegendName,
    LegendLevel,
    Status,
    StatusAfterEnd,
    StatusEmpty,
    StatusWayBack,
    StatusWayBackToEnd,
    StatusLevelLimit,
    StatusNotHome,
    SvgFilter,
    PngFilter,
    ProtocolFilter,
    ReplaceQuestion,
    SaveFailed,
    KeptAsItWas,
    PartlyOverwritten,
    // Why a file cannot be written: the end of the three messages above.
    DiskFull,
    QuotaExceeded,
    FileTooLarge,
    ReadOnlyMedium,
    NoRightToFile,
    NoRightToFolder,
    NoFolder,
    NotAFolder,
    NameTooLong,
    LinkLoop,
    LinkToNothing,
    IsFolder,
    IsPipe,
    IsDevice,
    IsNoRegularFile,
    NameTaken,
    FileGone,
    SystemError,
    // The lines on standard error when the window system cannot start or goes away.
    NoMemoryForWindowSystem,
    WindowSystemLost,
    NoWindowSystem,
    NoDisplayVariable,
    NoWaylandPlugin,
};

QString messageText(Msg id);
// The caption of `id` as said and shown in a title: without its "&" and its "…".
QString plainCaption(Msg id);

// The text of `id` with its "%s" places filled in, as every message is.
using runtime::formatMessage;

} // namespace app
