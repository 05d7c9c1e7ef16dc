// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"

#include "runtime/CodePoints.h"
#include "runtime/VisibleText.h"

using namespace Qt::Literals::StringLiterals;

namespace runtime {

QString messageText(Msg id)
{
    switch (id) {
    case Msg::InvalidFloat:
        return u"'%s' ist kein gültiger Gleitkommawert"_s;
    case Msg::InsertLineFailed:
        return u"Kann Zeile nicht einfügen"_s;
    case Msg::FloatOverflow:
        return u"Überlauf bei Gleitkomma-Operation"_s;
    case Msg::StackOverflow:
        return u"Stapelüberlauf"_s;
    case Msg::OutOfTimers:
        return u"Nicht genügend Timer verfügbar"_s;
    case Msg::UnknownError:
        return u"Unbekannter Fehler"_s;
    case Msg::OutOfMemory:
        return u"Nicht genügend Arbeitsspeicher"_s;
    case Msg::ApplicationErrorCaption:
        return u"Anwendungsfehler"_s;
    case Msg::ApplicationErrorText:
        return u"Exception %s in\nModul %s bei %p.\n%s%s"_s;
    case Msg::NoWindowSystem:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s)"_s;
    }
    return {};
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
