// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace app {

// Returns the German text as it is written here, with "&" marks and "%s" places still in it. A
// text with places has to go through formatMessage with its values in the order the places stand,
// so rewording a sentence in another order means changing the callers too. The literals carry the
// _s suffix, which makes them QStrings without converting at run time.
QString messageText(Msg id)
{
    // No default label: a compiler that warns about unhandled enumerators can then name a Msg that
    // was added without a text.
    switch (id) {
    case Msg::DrawingTitle:
        return u"Zeichnung"_s;
    case Msg::ShowDrawing:
        return u"&Zeichnung zeigen"_s;
    case Msg::SaveProtocol:
        return u"&Protokoll speichern…"_s;
    case Msg::SavePicture:
        return u"&Bild speichern…"_s;
    case Msg::Print:
        return u"Druc&ken…"_s;
    case Msg::PrintTip:
        // Adjacent literals are joined before the suffix applies, so one _s at the end covers both
        // parts. The space that closes the first part keeps the words apart. Key names in the tips
        // are only words: changing them here changes no shortcut.
        return u"Die Zeichnung drucken, wie das Fenster sie zeigt, und auf den folgenden Seiten "
               u"das Protokoll mit seinen Zeilennummern (Strg+P)"_s;
    case Msg::SaveWorksheet:
        return u"Arbeitsblatt &speichern…"_s;
    case Msg::WithoutProtocol:
        return u"ohne Pro&tokoll"_s;
    case Msg::WithoutProtocolTip:
        return u"Nur die erste Seite drucken, ohne die Seiten des Protokolls: zum Beispiel, "
               u"damit die Schüler das Protokoll selbst schreiben"_s;
    case Msg::First:
        // From here to the speed caption the marked letters differ from one another, apart from
        // the two pairs that swap their text (play and pause, enter and leave full screen). A new
        // caption among them needs a letter not yet taken, or Alt with that letter becomes
        // ambiguous.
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
        // Marks the "o" as the caption for entering full screen does, so the same Alt key leads in
        // and out.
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
               u"(Strg+Umschalt+F; Esc beendet das Vollbild)"_s;
    case Msg::StepInto:
        return u"&In den Aufruf"_s;
    case Msg::StepOver:
        return u"Übe&r den Aufruf"_s;
    case Msg::StepOut:
        return u"Au&s dem Aufruf"_s;
    case Msg::StepIntoTip:
        return u"Zur nächsten Zeile, auch in einen Aufruf hinein (F11)"_s;
    case Msg::StepOverTip:
        return u"Von einer VW-Zeile über den ganzen Aufruf hinweg zur Zeile nach seiner "
               u"RW-Zeile, sonst zur nächsten Zeile (F10)"_s;
    case Msg::StepOutTip:
        return u"Zur RW-Zeile, die den innersten offenen Aufruf schließt (Umschalt+F11)"_s;
    case Msg::ShowCalls:
        return u"Aufr&ufe"_s;
    case Msg::ShowCallsTip:
        return u"Die Liste der offenen Aufrufe zeigen oder verbergen (F9)"_s;
    case Msg::OpenCalls:
        return u"Aufrufe"_s;
    case Msg::OpenCall:
        // Four places: level, a description, first and last line, as in "Zeilen 3–9".
        return u"Ebene %s · %s · Zeilen %s–%s"_s;
    case Msg::UnclosedCall:
        // Only three places, since a call without its RW line has no last line to name; the values
        // for a closed call do not fit here.
        return u"Ebene %s · %s · ab Zeile %s, nicht geschlossen"_s;
    case Msg::InnermostCall:
        return u"innerster Aufruf"_s;
    case Msg::LevelLimit:
        return u"Ebe&nen:"_s;
    case Msg::LevelLimitName:
        return u"Ebenen, die die Zeichnung zeigt, von 1 an"_s;
    case Msg::PlayLevels:
        return u"Ebene &für Ebene"_s;
    case Msg::PlayLevelsTip:
        return u"Die Ebenen nacheinander zeigen, 1, 2, … bis zur tiefsten, so viele je "
               u"Sekunde, wie die Geschwindigkeit sagt"_s;
    case Msg::ColouredLevels:
        return u"Farben na&ch Ebene"_s;
    case Msg::ColouredLevelsTip:
        return u"Jede Ebene in ihrer Farbe zeichnen, auch im gespeicherten Bild"_s;
    case Msg::PauseAtLevel:
        return u"An&halten bei Ebene:"_s;
    case Msg::PauseAtLevelName:
        return u"Ebene, bei deren Aufrufen das Abspielen anhält"_s;
    case Msg::NoPause:
        // Completes the caption about pausing: "Anhalten bei Ebene: nie".
        return u"nie"_s;
    case Msg::ShowCounts:
        return u"Zahlen &der Ebenen"_s;
    case Msg::ShowCountsTip:
        return u"Die Tabelle der Aufrufe und Zeilen je Ebene zeigen oder verbergen"_s;
    case Msg::CountsName:
        return u"Aufrufe und Zeilen je Ebene"_s;
    case Msg::CountsLevel:
        return u"Ebene"_s;
    case Msg::CountsCalls:
        return u"Aufrufe"_s;
    case Msg::CountsLines:
        return u"Zeilen"_s;
    case Msg::CountsOutside:
        return u"außerhalb"_s;
    case Msg::CountsTotal:
        return u"zusammen"_s;
    case Msg::DeeperLines:
        // Depth first, then the number of lines. The three texts that follow are whole sentences
        // judging that number, and they take no values.
        return u"Tiefe %s: %s Zeilen"_s;
    case Msg::DeeperFits:
        return u"Das Textfeld fasst sie."_s;
    case Msg::DeeperMayNotFit:
        // The limit is spelled out with the German thousands point, here and in the text for too
        // many lines; if the field's limit changes, both have to follow.
        return u"Ob das Textfeld (65.535 Zeichen) sie fasst, hängt von der Länge der "
               u"neuen Ebene ab."_s;
    case Msg::DeeperDoesNotFit:
        return u"So viele fasst das Textfeld nicht (65.535 Zeichen)."_s;
    case Msg::Speed:
        return u"&Geschwindigkeit:"_s;
    case Msg::SpeedUnitOne:
        // Starts with a space because the unit is put straight after a number: "1 Zeile/s", but "5
        // Zeilen/s" with the plural text.
        return u" Zeile/s"_s;
    case Msg::SpeedUnit:
        return u" Zeilen/s"_s;
    case Msg::SpeedName:
        return u"Geschwindigkeit in Zeilen je Sekunde"_s;
    case Msg::Zoom:
        // Only the "%s" is a place; the last "%" is the percent sign itself, as in "Vergrößerung:
        // 150 %".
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
    case Msg::LegendWayBack:
        return u"Rückweg einer RW-Zeile"_s;
    case Msg::LevelLegendName:
        return u"Farben der Ebenen"_s;
    case Msg::LegendLevel:
        return u"Ebene %s"_s;
    case Msg::LegendFurtherLevels:
        // Takes the first and last level of a range whose colours repeat those already listed, so
        // the legend needs no entry for each of them.
        return u"Ebenen %s bis %s: dieselben Farben von vorn"_s;
    case Msg::Status:
        return u"Zeile %s von %s · Ebene %s · %s"_s;
    case Msg::StatusAfterEnd:
        return u"Nach Zeile %s von %s · alles gezeichnet"_s;
    case Msg::StatusEmpty:
        return u"Das Textfeld enthält kein Protokoll"_s;
    case Msg::StatusWayBack:
        // Level left, level returned to, then the line that comes next: "Rückweg: Ebene 3 → 2,
        // weiter in Zeile 8". When no line follows, the next text is the one to use, with just the
        // two levels.
        return u"Rückweg: Ebene %s → %s, weiter in Zeile %s"_s;
    case Msg::StatusWayBackToEnd:
        return u"Rückweg: Ebene %s → %s, das Protokoll ist zu Ende"_s;
    case Msg::StatusLevelLimit:
        return u"Ebenen 1 bis %s: %s Linien"_s;
    case Msg::StatusNotHome:
        return u"Die Schildkröte kommt nicht nach Hause zurück"_s;
    case Msg::SvgFilter:
        // The place in the brackets is for the file pattern, which Qt's file dialogs read from
        // there. The text file filter below has its pattern written in and needs no filling.
        return u"SVG-Bild (%s)"_s;
    case Msg::PngFilter:
        return u"PNG-Bild (%s)"_s;
    case Msg::WorksheetFilter:
        return u"PDF-Arbeitsblatt (%s)"_s;
    case Msg::WorksheetAloneFilter:
        return u"PDF-Arbeitsblatt ohne Protokoll (%s)"_s;
    case Msg::ProtocolFilter:
        return u"Textdatei (*.txt)"_s;
    case Msg::WorksheetHeading:
        return u"Der Baum und sein Protokoll"_s;
    case Msg::WorksheetName:
        return u"Name:"_s;
    case Msg::WorksheetNumbers:
        return u"An jedem Ast steht die Nummer der Zeile im Protokoll, deren VW-Befehl ihn "
               u"zeichnet."_s;
    case Msg::WorksheetProtocolFollows:
        return u"Das Protokoll steht mit seinen Zeilennummern auf den folgenden Seiten."_s;
    case Msg::WorksheetLevelsLeftOut:
        // The value is the first level without numbers, counting the trunk as 1: with 7, levels 1
        // to 6 still carry theirs.
        return u"Ab Ebene %s tragen die Äste keine Nummern mehr, weil die Nummern einander dort "
               u"überdecken würden; der Stamm ist die erste Ebene."_s;
    case Msg::ProtocolHeading:
        return u"Protokoll"_s;
    case Msg::PageNumber:
        return u"Seite %s von %s"_s;
    case Msg::PrintFailed:
        return u"Der Drucker '%s' kann nicht drucken"_s;
    case Msg::WorksheetFailed:
        return u"Das Arbeitsblatt kann nicht erstellt werden"_s;
    case Msg::ReplaceQuestion:
        return u"'%s' gibt es schon.\nSoll die Datei ersetzt werden?"_s;
    case Msg::SaveFailed:
        // Says nothing about the old content. The next two do, one that the file is unchanged, the
        // other that it is partly overwritten, so the choice must match what really happened to
        // the file. In all three the name comes first and the reason last.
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
        // Unlike the other reasons, this one has a place of its own, so it must be filled in
        // before it goes into a message as the reason.
        return u"Systemfehler %s"_s;
    case Msg::NoMemoryForWindowSystem:
        return u"%s: Nicht genügend Arbeitsspeicher für die grafische Oberfläche"_s;
    case Msg::WindowSystemLost:
        return u"%s: Die Verbindung zur grafischen Oberfläche ist abgebrochen (%s)"_s;
    case Msg::NoWindowSystem:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s)"_s;
    case Msg::NoDisplayVariable:
        // Lower case and without a full stop, so that it fits between the brackets of the message
        // above.
        return u"weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"_s;
    case Msg::NoWaylandPlugin:
        return u"%s: Die grafische Oberfläche ist nicht erreichbar (%s): Für Wayland fehlt das Paket qt6-wayland"_s;
    }
    // Reached only with a value that matches no case; the caller then gets a null QString, which
    // shows as empty text.
    return {};
}

// Works on its own copy, so the text from messageText keeps its marks. Every "&" and "…" goes,
// wherever it stands: "&Bild speichern…" becomes "Bild speichern". Other punctuation stays, such
// as the colon of "Ebe&nen:", and so would a "%s".
QString plainCaption(Msg id)
{
    return messageText(id).remove(u'&').remove(u'…');
}

} // namespace app
