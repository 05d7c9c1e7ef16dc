// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The worked example: the 23 lines of depth 3, start length 30 and factor 0.5, in order.
inline QStringList workedExample()
{
    using namespace Qt::Literals::StringLiterals;
    return u"VW 30/DL 45/VW 15/DL 45/VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DR 90/VW 15/DL 45/"
           u"VW 8/RW 8/DR 90/VW 8/RW 8/DL 45/RW 15/DL 45/RW 30"_s.split(u'/');
}

// The worked example as a file holds it: UTF-8, each line ended by a line feed.
inline QByteArray workedExampleText()
{
    return (workedExample().join(u'\n') + u'\n').toUtf8();
}
