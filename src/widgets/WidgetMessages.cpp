// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WidgetMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace widgets {

// Maps each message id to its German text; "%s" places come back unfilled, for formatMessage to
// complete.
QString messageText(Msg id)
{
    switch (id) {
    case Msg::InsertLineFailed:
        return u"Kann Zeile nicht einfügen"_s;
    case Msg::OutOfTimers:
        return u"Nicht genügend Timer verfügbar"_s;
    case Msg::ApplicationErrorCaption:
        return u"Anwendungsfehler"_s;
    case Msg::ApplicationErrorText:
        return u"Exception %s in\nModul %s bei %p.\n%s%s"_s;
    case Msg::SpinUpName:
        return u"Erhöhen"_s;
    case Msg::SpinDownName:
        return u"Verringern"_s;
    case Msg::StopIconName:
        return u"Fehler"_s;
    }
    // Only a number outside the enumeration gets here. Having no default label lets compilers warn
    // of an enumerator without a text.
    return {};
}

} // namespace widgets
