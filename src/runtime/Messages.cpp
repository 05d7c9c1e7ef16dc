// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"

#include "runtime/CodePoints.h"
#include "runtime/VisibleText.h"

namespace runtime {

namespace {

constexpr MessageEntry<Msg> kMessages[] = {
#include "MessageTexts.inc"
};

} // namespace

QString messageText(Msg id)
{
    return lookUpMessage(kMessages, id);
}

QString formatMessage(Msg id, const QStringList &arguments)
{
    return fillMessage(messageText(id), arguments);
}

QString fillMessage(QStringView format, const QStringList &arguments)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool place = format[i] == u'%' && i + 1 < format.size() &&
                           (format[i + 1] == u's' || format[i + 1] == u'p');
        if (place) {
            if (next < arguments.size()) {
                result += visibleText(arguments[next]);
            }
            ++next;
            ++i;
        } else {
            result += format[i];
        }
    }
    return firstCodePoints(result, kMaxMessageLength);
}

} // namespace runtime
