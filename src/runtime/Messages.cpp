// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"

#include "runtime/CodePoints.h"

#include <algorithm>
#include <iterator>

namespace runtime {

namespace {

struct MessageEntry
{
    Msg id;
    const char *text;
};

constexpr MessageEntry kMessages[] = {
#include "MessageTexts.inc"
};

} // namespace

QString messageText(Msg id)
{
    const auto entry = std::find_if(std::begin(kMessages), std::end(kMessages),
                                    [id](const MessageEntry &e) { return e.id == id; });
    return entry == std::end(kMessages) ? QString() : QString::fromUtf8(entry->text);
}

QString formatMessage(Msg id, const QStringList &arguments)
{
    const QString format = messageText(id);
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool place = format[i] == u'%' && i + 1 < format.size() &&
                           (format[i + 1] == u's' || format[i + 1] == u'p');
        if (place) {
            result += next < arguments.size() ? arguments[next] : QString();
            ++next;
            ++i;
        } else {
            result += format[i];
        }
    }
    return firstCodePoints(result, kMaxMessageLength);
}

} // namespace runtime
