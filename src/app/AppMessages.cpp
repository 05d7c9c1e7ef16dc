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
        return u"&Zeichnung zeigen"_s;
    case Msg::SaveProtocol:
        return u"&Protokoll speichern…"_s;
    case Msg::SavePicture:
        return u"&Bild speichern…"_s;
    case Msg::First:
        return u"&Anfang"_s;
    case Msg::Previous:
        return u"&Zurück"_s;
    // The same letter whichever the button shows.
    case Msg::Play:
        return u"Abspie&len"_s;
    case Msg::Pause:
        return u"Anha&lten"_s;
    case Msg::Next:
        return u"&Vor"_s;
    case Msg::Last:
        return u"&Ende"_s;
    case Msg::FullScreen:
        return u"V&ollbild"_s;
    case Msg::LeaveFullScreen:
        return u"V&ollbild beenden"_s;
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
    case Msg::FullScreenTip:
        return u"Die Zeichnung auf dem ganzen Bildschirm zeigen oder wieder im Fenster "
               u"(Strg+Umschalt+F, F11; Esc beendet das Vollbild)"_s;
    case Msg::Speed:
        return u"&Geschwindigkeit:"_s;
    case Msg::SpeedUnitOne:
        return u" Zeile/s"_s;
    case Msg::SpeedUnit:
        return u" Zeilen/s"_s;
    case Msg::SpeedName:
        return u"Geschwindigkeit in Zeilen je Sekunde"_s;
    case Msg::Zoom:
        return u"Vergrößerung: %s %"_s;
    case Msg::ZoomTip:
        return u"Strg+Mausrad, Strg++ und Strg+− vergrößern und verkleinern, Strg+0 zeigt den "
               u"ganzen Baum; Ziehen mit der Maus oder Strg+Pfeiltasten verschieben ihn"_s;
    case Msg::ViewName:
        return u"Zeichnung des Protokolls"_s;
    case Msg::LegendName:
        return u"Legende"_s;
    case Msg::LegendDrawn:
        return u"schon gezeichnet"_s;
    case Msg::LegendLater:
        return u"noch nicht gezeichnet"_s;
    case Msg::LegendLine:
        return u"Linie der Zeile"_s;
    case Msg::LegendCall:
        return u"Aufruf der Zeile, VW bis RW"_s;
    case Msg::LegendTurtle:
        return u"Schildkröte"_s;
    case Msg::Status:
        return u"Zeile %s von %s · Ebene %s · %s"_s;
    case Msg::StatusAfterEnd:
        return u"Nach Zeile %s von %s · alles gezeichnet"_s;
    case Msg::StatusEmpty:
        return u"Das Textfeld enthält kein Protokoll"_s;
    case Msg::SvgFilter:
        return u"SVG-Bild (%s)"_s;
    case Msg::PngFilter:
        return u"PNG-Bild (%s)"_s;
    case Msg::ProtocolFilter:
        return u"Textdatei (*.txt)"_s;
    case Msg::ReplaceQuestion:
        return u"'%s' gibt es schon.\nSoll die Datei ersetzt werden?"_s;
    case Msg::SaveFailed:
        return u"Die Datei '%s' kann nicht geschrieben werden: %s"_s;
    case Msg::KeptAsItWas:
        return u"Die Datei '%s' kann nicht geschrieben werden und bleibt, wie sie war: %s"_s;
    case Msg::PartlyOverwritten:
        return u"Die Datei '%s' ist nur zum Teil überschrieben: %s"_s;
    case Msg::DiskFull:
        return u"Der Datenträger ist voll"_s;
    case Msg::QuotaExceeded:
        return u"Ihr Speicherkontingent ist erschöpft"_s;
    case Msg::FileTooLarge:
        return u"Die Datei wäre größer, als das System erlaubt"_s;
    case Msg::ReadOnlyMedium:
        return u"Der Datenträger ist schreibgeschützt"_s;
    case Msg::NoRightToFile:
        return u"Es fehlt das Recht, die Datei zu schreiben"_s;
    case Msg::NoRightToFolder:
        return u"Es fehlt das Recht, in den Ordner zu schreiben"_s;
    case Msg::NoFolder:
        return u"Den Ordner gibt es nicht"_s;
    case Msg::NotAFolder:
        return u"Ein Teil des Pfads ist kein Ordner"_s;
    case Msg::NameTooLong:
        return u"Der Name ist zu lang"_s;
    case Msg::LinkLoop:
        return u"Die symbolischen Verknüpfungen bilden einen Kreis"_s;
    case Msg::LinkToNothing:
        return u"Die symbolische Verknüpfung zeigt auf nichts"_s;
    case Msg::IsFolder:
        return u"Der Name gehört einem Ordner"_s;
    case Msg::IsPipe:
        return u"Der Name gehört einer benannten Pipe, keiner gewöhnlichen Datei"_s;
    case Msg::IsDevice:
        return u"Der Name gehört einer Gerätedatei, keiner gewöhnlichen Datei"_s;
    case Msg::IsNoRegularFile:
        return u"Der Name gehört keiner gewöhnlichen Datei"_s;
    case Msg::NameTaken:
        return u"Unter dem Namen ist inzwischen eine andere Datei entstanden"_s;
    case Msg::FileGone:
        return u"Die Datei ist inzwischen verschwunden"_s;
    case Msg::SystemError:
        return u"Systemfehler %s"_s;
    case Msg::NoMemoryForWindowSystem:
        return u"%s: Nicht genügend Arbeitsspeicher für die grafische Oberfläche"_s;
    case Msg::WindowSystemLost:
        return u"%s: Die Verbindung zur grafischen Oberfläche ist abgebrochen (%s)"_s;
    case Msg::NoWindowSystem:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s)"_s;
    case Msg::NoDisplayVariable:
        return u"weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"_s;
    case Msg::NoWaylandPlugin:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s): Für Wayland fehlt das Paket qt6-wayland"_s;
    }
    return {};
}

QString plainCaption(Msg id)
{
    return messageText(id).remove(u'&').remove(u'…');
}

} // namespace app
