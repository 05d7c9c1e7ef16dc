// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace runtime {

// One command of the protocol, as text and as the UTF-8 bytes that files get, so that a line
// written many times is converted once.
struct ProtocolLine
{
    explicit ProtocolLine(const QString &command) : text(command), utf8(command.toUtf8()) {}

    QString text;
    QByteArray utf8;
};

} // namespace runtime
