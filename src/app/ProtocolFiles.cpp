// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolFiles.h"

#include "AppMessages.h"

#include "runtime/Exception.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace ProtocolFiles {

namespace {

// The folder the user chose last in this run.
QString lastDirectory;

// Where the dialog opens: where the user chose last, at first the documents folder.
QString startDirectory()
{
    for (const QString &directory :
         {lastDirectory, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!directory.isEmpty() && QFileInfo(directory).isDir()) {
            return directory;
        }
    }
    return QDir::homePath();
}

} // namespace

QString askForName(QWidget *parent, const QString &title, const QString &filters,
                   const QString &suffix)
{
    QFileDialog dialog(parent, title, startDirectory());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters.split(u";;"_s));
    dialog.setDefaultSuffix(suffix);
    // A name typed without its ending takes the ending of the chosen kind of file.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         const qsizetype star = filter.indexOf(u"*."_s);
                         dialog.setDefaultSuffix(filter.mid(star + 2).chopped(1));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

void write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        throw runtime::Exception(
            app::formatMessage(app::Msg::SaveFailed, {QFileInfo(path).absoluteFilePath()}));
    }
}

QByteArray protocolText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        bytes += '\n';
    }
    return bytes;
}

void saveProtocol(QWidget *parent, const QString &text)
{
    const QString path = askForName(parent, app::messageText(app::Msg::SaveProtocol).remove(u'…'),
                                    app::messageText(app::Msg::ProtocolFilter), u"txt"_s);
    if (!path.isEmpty()) {
        write(path, protocolText(text));
    }
}

} // namespace ProtocolFiles
