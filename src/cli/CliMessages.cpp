// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace cli {

// Maps each message id to its fixed German text, with "%s" left where a value belongs. The texts
// are templates: formatMessage fills the places, and EUsageError does so for errors in the
// arguments. The number and order of places in a text must therefore fit the arguments given where
// that id is used.
QString messageText(Msg id)
{
    // Without a default branch, a compiler that checks switches over enums can report an
    // enumerator that has no text yet.
    switch (id) {
    // Two places, one at the head of each form of the call.
    case Msg::Usage:
        return u"Aufruf: %s [--decimal-separator ZEICHEN]\n"
               u"            [--svg [--animate SEKUNDEN]] TIEFE STARTLÄNGE FAKTOR\n"
               u"        %s [--decimal-separator ZEICHEN]\n"
               u"            --svg [--animate SEKUNDEN] -"_s;
    // The limits 0.001 and 3600 are written out here and in BadDuration, while CommandLine.cpp
    // checks against its own constants; a change to one has to be made in all three.
    case Msg::Help:
        return u"Schreibt das Turtle-Protokoll eines rekursiven Binärbaums: ein Befehl je Zeile.\n"
               u"\n"
               u"  TIEFE        Rekursionstiefe n (ganze Zahl, auch hexadezimal wie '$1F')\n"
               u"  STARTLÄNGE   Länge des Stamms\n"
               u"  FAKTOR       Verkleinerungsfaktor der Äste je Stufe\n"
               u"\n"
               u"STARTLÄNGE und FAKTOR tragen das Dezimaltrennzeichen der Spracheinstellung\n"
               u"(LC_ALL, LC_NUMERIC, LANG): in de_DE.UTF-8 etwa 0,5, in C und en_US.UTF-8 0.5.\n"
               u"\n"
               u"Optionen:\n"
               u"  --decimal-separator ZEICHEN  Dezimaltrennzeichen statt dem der\n"
               u"                               Spracheinstellung: ein Satzzeichen wie . oder ,\n"
               u"                               (kein Strich)\n"
               u"  --svg                        statt des Protokolls ein SVG-Bild dessen, was die\n"
               u"                               Schildkröte zeichnet; mit - wird ein Protokoll\n"
               u"                               von der Standardeingabe gezeichnet (Zeilen bis\n"
               u"                               255 Zeichen, Längen und Orte bis 1E18)\n"
               u"  --animate SEKUNDEN           mit --svg: das Bild zeichnet sich im Browser in\n"
               u"                               der Reihenfolge des Protokolls, in SEKUNDEN\n"
               u"                               (0.001 bis 3600), für Protokolle bis 20000 Zeilen\n"
               u"                               (Tiefe 12)\n"
               u"  --levels                     mit --svg: jede Ebene der Rekursion in ihrer\n"
               u"                               Farbe (die acht Farben nach Okabe und Ito, ab\n"
               u"                               der neunten Ebene wiederholt)\n"
               u"  --level-widths               mit --svg: der Strich wird von Ebene zu Ebene\n"
               u"                               schmaler (ab der achten bleibt er gleich)\n"
               u"  -h, --help                   diese Hilfe anzeigen\n"
               u"  --version                    Versionsnummer anzeigen\n"
               u"  --                           alles Folgende sind Werte (negative Zahlen wie\n"
               u"                               -7.5 brauchen es nicht)\n"
               u"\n"
               u"Befehle: VW x (vorwärts), RW x (rückwärts), DL 45 (links drehen), DR 90 (rechts\n"
               u"drehen). Bringt ein Protokoll die Schildkröte nicht an ihren Anfang\n"
               u"zurück, warnt --svg und zeichnet es doch.\n"
               u"\n"
               u"Rückgabewert: 0 bei Erfolg; 1, wenn die Arbeit mit einer Fehlermeldung abbricht\n"
               u"(was bis dahin geschrieben ist, bleibt); 2 bei einem falschen Aufruf."_s;
    case Msg::Version:
        return u"%s %s"_s;
    // Also the answer to a lone "-" without --svg: it then counts as one value where three are
    // needed.
    case Msg::ArgumentCount:
        return u"Falsche Anzahl von Argumenten: erwartet werden TIEFE, STARTLÄNGE und FAKTOR, oder mit --svg ein -"_s;
    // Receives the whole argument, not just the name before "=": "--svg=1" is refused here as
    // '--svg=1', since --svg takes no value.
    case Msg::UnknownOption:
        return u"Unbekannte Option '%s'"_s;
    // Raised only when the option is the last argument and has no "="; otherwise the next argument
    // is taken as its value, whatever it looks like.
    case Msg::MissingOptionValue:
        return u"Die Option '%s' braucht einen Wert"_s;
    // The length is counted in code points, so a character that needs two UTF-16 units still
    // passes as one, while ".." does not.
    case Msg::BadSeparator:
        return u"Das Dezimaltrennzeichen '%s' muss genau ein Zeichen sein"_s;
    case Msg::BadDepth:
        return u"'%s' ist keine gültige Tiefe"_s;
    case Msg::WriteFailed:
        return u"Die Ausgabe kann nicht geschrieben werden"_s;
    // Quotes the duration as typed, before its comma is turned into a point. Both limits are
    // themselves accepted.
    case Msg::BadDuration:
        return u"'%s' ist keine gültige Dauer: erwartet werden Sekunden von 0.001 bis 3600"_s;
    case Msg::AnimateWithoutSvg:
        return u"--animate gibt es nur zusammen mit --svg"_s;
    // Names only the first of the surplus values.
    case Msg::VersionWithValues:
        return u"--version braucht keinen Wert: '%s' ist zu viel"_s;
    // Follows the length check, so the value is exactly one character here; blanks arrive escaped,
    // to be visible between the quotes.
    case Msg::SeparatorNotAllowed:
        return u"Das Dezimaltrennzeichen '%s' ist nicht erlaubt: erlaubt ist ein sichtbares Zeichen wie . oder , außer den Ziffern, + und -, E und e"_s;
    case Msg::BadArgumentEncoding:
        return u"Das Argument '%s' ist kein gültiger UTF-8-Text"_s;
    // The place takes --levels or --level-widths; when both are given, --levels is named.
    case Msg::LevelsWithoutSvg:
        return u"%s gibt es nur zusammen mit --svg"_s;
    case Msg::LevelsWithAnimation:
        return u"%s gibt es nicht zusammen mit --animate: eine Animation zeichnet alle Ebenen gleich"_s;
    }
    // Reached only by a value that is no enumerator of Msg, as every enumerator returns above.
    return {};
}

} // namespace cli
