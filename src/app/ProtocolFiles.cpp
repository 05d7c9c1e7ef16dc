// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProtocolFiles.h"

#include "app/AppMessages.h"
#include "app/SaveDialog.h"
#include "app/SaveTarget.h"

#include "widgets/TApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace app {

// Leads a save from the question for a name to the bytes on the disk: saveProtocol() asks through
// askForName() and writes only when a path comes back. The accepted name also sets lastFolder_,
// from which startFolder() decides where the next dialog opens.
QString ProtocolFiles::startFolder() const
{
    // The remembered folder may have been removed since, so each candidate is tested again; the
    // home folder is the last resort.
    for (const QString &folder :
         {lastFolder_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

QString ProtocolFiles::askForName(QWidget *parent, const QString &title, const QString &filters,
                                  const QString &suffix, QString *chosenFilter)
{
    SaveDialog dialog(parent, title, startFolder(), filters, suffix);
    if (Application->execModal(dialog) != QDialog::Accepted) {
        return {};
    }
    if (chosenFilter != nullptr) {
        *chosenFilter = dialog.selectedNameFilter();
    }
    // Set on acceptance, before anything is written, so even after a failed write the next dialog
    // opens there.
    lastFolder_ = QFileInfo(dialog.chosen()).absolutePath();
    return dialog.chosen();
}

void ProtocolFiles::write(const QString &path, const QByteArray &bytes)
{
    SaveTarget(path).write(bytes);
}

QByteArray ProtocolFiles::protocolText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Empty text stays empty, "a" becomes "a\n", and "a\n" is left unchanged.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        bytes += '\n';
    }
    return bytes;
}

void ProtocolFiles::saveProtocol(QWidget *parent, const QString &text)
{
    const QString path = askForName(parent, app::plainCaption(app::Msg::SaveProtocol),
                                    app::messageText(app::Msg::ProtocolFilter), u"txt"_s);
    if (!path.isEmpty()) {
        write(path, protocolText(text));
    }
}

} // namespace app
