// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliMessages.h"

#include "runtime/Messages.h"

namespace cli {

namespace {

constexpr runtime::MessageEntry<Msg> kMessages[] = {
#include "CliMessageTexts.inc"
};

} // namespace

QString messageText(Msg id)
{
    return runtime::lookUpMessage(kMessages, id);
}

QString formatMessage(Msg id, const QStringList &arguments)
{
    return runtime::fillMessage(messageText(id), arguments);
}

} // namespace cli
