// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageIds.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace runtime {

// A formatted message is never longer than this many characters.
inline constexpr qsizetype kMaxMessageLength = 255;

QString messageText(Msg id);

// The text of `id` with its "%s" (and "%p") places filled in from `arguments`, in order,
// each made visible (VisibleText.h), cut to kMaxMessageLength characters.
QString formatMessage(Msg id, const QStringList &arguments = {});

// The same for a text of any layer's message table.
QString fillMessage(QStringView format, const QStringList &arguments);

// One entry of a message table generated from a messages.txt.
template <typename Id> struct MessageEntry
{
    Id id;
    const char *text;
};

// The text of `id` in `table`; empty when the table has none.
template <typename Id, std::size_t size>
QString lookUpMessage(const MessageEntry<Id> (&table)[size], Id id)
{
    const auto entry = std::find_if(std::begin(table), std::end(table),
                                    [id](const MessageEntry<Id> &e) { return e.id == id; });
    return entry == std::end(table) ? QString() : QString::fromUtf8(entry->text);
}

} // namespace runtime
