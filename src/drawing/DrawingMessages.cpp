// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace drawing {

// Gives the German text for each message id. Where a text holds %s, the place is returned
// unfilled, for the caller to replace. The texts carry no final full stop: the command-line tool
// adds it when it prints one.
QString messageText(Msg id)
{
    switch (id) {
    case Msg::NotACommand:
        return u"Zeile %s ist kein Turtle-Befehl: '%s'"_s;
    case Msg::NotBackAtStart:
        return u"Warnung: Das Protokoll bringt die Schildkröte nicht an ihren Anfang zurück"_s;
    case Msg::ReadFailed:
        return u"Die Eingabe kann nicht gelesen werden"_s;
    case Msg::DrawingTooLarge:
        return u"Das Bild ist zu groß: eine Länge oder Koordinate übersteigt %s"_s;
    case Msg::TempFileFailed:
        return u"Die Zwischendatei für das Bild kann nicht geschrieben werden"_s;
    case Msg::AnimationTooLong:
        return u"Das Protokoll ist für eine Animation zu lang: mehr als %s Zeilen"_s;
    case Msg::TempDirectoryUnusable:
        return u"Die Zwischendatei für das Bild kann im Verzeichnis '%s' nicht angelegt werden"_s;
    }
    // Reached only by a value outside the cases above; the result is then a null QString.
    return {};
}

} // namespace drawing
