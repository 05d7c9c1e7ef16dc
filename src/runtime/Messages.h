// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageIds.h"

#include <QString>
#include <QStringList>

namespace runtime {

// A formatted message is never longer than this many characters.
inline constexpr qsizetype kMaxMessageLength = 255;

QString messageText(Msg id);

// The text of `id` with its "%s" (and "%p") places filled in from `arguments`, in order,
// cut to kMaxMessageLength characters.
QString formatMessage(Msg id, const QStringList &arguments = {});

} // namespace runtime
