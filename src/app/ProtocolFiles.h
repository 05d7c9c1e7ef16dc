// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace app {

// Saving what the windows show: the protocol as a text file and its drawing as an SVG or PNG
// picture, each under a name that the user chooses in a SaveDialog and written as a
// SaveTarget (whole or not at all). The dialog opens where the user saved last in this run,
// at first in the documents folder; nothing of it is kept beyond the run.
class ProtocolFiles
{
public:
    // Asks for a file name; empty when the user cancels. `chosenFilter`, when given, gets the
    // filter chosen last in the dialog.
    QString askForName(QWidget *parent, const QString &title, const QString &filters,
                       const QString &suffix, QString *chosenFilter = nullptr);

    // Writes `bytes` to `path`, or raises runtime::Exception naming the file and the reason.
    static void write(const QString &path, const QByteArray &bytes);

    // The text area's text with a line feed after every line.
    static QByteArray protocolText(const QString &text);

    // Asks for a name and writes `text` there as protocolText().
    void saveProtocol(QWidget *parent, const QString &text);

private:
    QString startFolder() const;

    QString lastFolder_; // where the user saved last in this run
};

} // namespace app
