// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Saving what the window shows: the protocol as a text file and its drawing as an SVG or PNG
// picture. A file is written under a temporary name in its directory and takes the chosen
// name only when it is whole, so a failure never leaves half a file; it raises
// runtime::Exception naming the file.
namespace ProtocolFiles {

// Asks for a file name with Qt's file dialog; empty when the user cancels.
QString askForName(QWidget *parent, const QString &title, const QString &filters,
                   const QString &suffix);

void write(const QString &path, const QByteArray &bytes);

// The text area's text with a line feed after every line.
QByteArray protocolText(const QString &text);

// Asks for a name and writes `text` there as protocolText().
void saveProtocol(QWidget *parent, const QString &text);

} // namespace ProtocolFiles
