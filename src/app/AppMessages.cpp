// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace app {

QString messageText(Msg id)
{
    switch (id) {
    case Msg::DrawingTitle:
        return u"Zeichnung"_s;
    case Msg::ShowDrawing:
        return u"Zeichnung zeigen"_s;
    case Msg::SaveProtocol:
        return u"Protokoll speichern…"_s;
    case Msg::SavePicture:
        return u"Bild speichern…"_s;
    case Msg::First:
        return u"Anfang"_s;
    case Msg::Previous:
        return u"Zurück"_s;
    case Msg::Play:
        return u"Abspielen"_s;
    case Msg::Pause:
        return u"Anhalten"_s;
    case Msg::Next:
        return u"Vor"_s;
    case Msg::Last:
        return u"Ende"_s;
    case Msg::FirstTip:
        return u"Zur ersten Zeile (Pos1)"_s;
    case Msg::PreviousTip:
        return u"Eine Zeile zurück (Pfeil links)"_s;
    case Msg::PlayTip:
        return u"Das Protokoll Zeile für Zeile abspielen oder anhalten (Leertaste)"_s;
    case Msg::NextTip:
        return u"Eine Zeile vor (Pfeil rechts)"_s;
    case Msg::LastTip:
        return u"Zur letzten Zeile (Ende)"_s;
    case Msg::Speed:
        return u"&Geschwindigkeit:"_s;
    case Msg::SpeedUnit:
        return u" Zeilen/s"_s;
    case Msg::SpeedName:
        return u"Geschwindigkeit in Zeilen je Sekunde"_s;
    case Msg::ViewName:
        return u"Zeichnung des Protokolls"_s;
    case Msg::Status:
        return u"Zeile %s von %s · Ebene %s · %s"_s;
    case Msg::StatusEmpty:
        return u"Das Textfeld enthält kein Protokoll"_s;
    case Msg::SvgFilter:
        return u"SVG-Bild (%s)"_s;
    case Msg::PngFilter:
        return u"PNG-Bild (%s)"_s;
    case Msg::ProtocolFilter:
        return u"Textdatei (*.txt)"_s;
    case Msg::SaveFailed:
        return u"Die Datei '%s' kann nicht geschrieben werden"_s;
    case Msg::NoWindowSystem:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s)"_s;
    case Msg::NoWaylandPlugin:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s): Für Wayland fehlt das Paket qt6-wayland"_s;
    }
    return {};
}

} // namespace app
