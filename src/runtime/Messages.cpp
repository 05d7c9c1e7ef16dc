// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"

#include "runtime/CodePoints.h"
#include "runtime/VisibleText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

// Holds the German wording of this layer's messages and fills the places of a format in two
// passes. fillMessage() first counts the places and the length of the quotes that go into them,
// which gives the room left beside the format's own words. When the quotes exceed that room,
// longestQuote() finds one common cap, and the second pass inserts each argument shortened to it.
QString messageText(Msg id)
{
    switch (id) {
    case Msg::InvalidFloat:
        return u"'%s' ist kein gültiger Gleitkommawert"_s;
    case Msg::FloatOverflow:
        return u"Überlauf bei Gleitkomma-Operation"_s;
    case Msg::StackOverflow:
        return u"Stapelüberlauf"_s;
    case Msg::UnknownError:
        return u"Unbekannter Fehler"_s;
    case Msg::OutOfMemory:
        return u"Nicht genügend Arbeitsspeicher"_s;
    }
    return {};
}

namespace {

bool isPlace(QStringView format, qsizetype at)
{
    return format[at] == u'%' && at + 1 < format.size() &&
           (format[at + 1] == u's' || format[at + 1] == u'p');
}

// The longest a quote may be so that all of them fit into `room` characters beside each
// other: the longest ones are shortened to the same length.
qsizetype longestQuote(const QList<VisibleText> &quotes, qsizetype room)
{
    // The caps are tried downwards, so the first that fits is the largest: quotes of 10, 50 and 60
    // in a room of 100 give 45, since 10 + 45 + 45 is 100.
    for (qsizetype longest = room; longest > 1; --longest) {
        qsizetype total = 0;
        for (const VisibleText &quote : quotes) {
            total += std::min(quote.length(), longest);
        }
        if (total <= room) {
            return longest;
        }
    }
    return 1;
}

} // namespace

QString fillMessage(QStringView format, const QList<VisibleText> &arguments)
{
    qsizetype places = 0;
    qsizetype quoted = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (isPlace(format, i)) {
            quoted += places < arguments.size() ? arguments[places].length() : 0;
            ++places;
            ++i;
        }
    }
    // A place takes two characters of the format that do not reach the result.
    const qsizetype words = codePointCount(format) - 2 * places;
    const qsizetype room = kMaxMessageLength - words;
    const qsizetype longest = quoted <= room ? kMaxMessageLength : longestQuote(arguments, room);
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (isPlace(format, i)) {
            if (next < arguments.size()) {
                result += arguments[next].shortened(longest);
            }
            ++next;
            ++i;
        } else {
            result += format[i];
        }
    }
    // The cap never falls below 1, so a long format can still exceed the limit and is cut here.
    return firstCodePoints(result, kMaxMessageLength);
}

} // namespace runtime
