// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveDialog.h"

#include "app/AppMessages.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The columns of Qt's file list that show figures.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Qt's file list writes sizes and dates in the system's locale; they are written in the
// program's (German) instead, as everything else in the dialog is.
class GermanFigures : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files != nullptr) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == kSizeColumn && !files->isDir(source)) {
                return QLocale().formattedDataSize(files->size(source));
            }
            if (index.column() == kDateColumn) {
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's file dialog reads the folders it showed last from Qt's settings file in the user's
// configuration (QtProject.conf) and writes them back there when it goes. Its settings are
// given a place where no file can be, so there is nothing to read and nothing is written,
// not even a folder for it; the program keeps the last folder in memory itself. This must
// happen before the dialog is made, which reads them at once.
QWidget *withoutQtSettings(QWidget *parent)
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, u"/dev/null"_s);
        }
    }
    return parent;
}

} // namespace

SaveDialog::SaveDialog(QWidget *parent, const QString &title, const QString &folder,
                       const QString &filters, const QString &suffix)
    : QFileDialog(withoutQtSettings(parent))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new GermanFigures(this));
    setWindowTitle(title);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(filters.split(u";;"_s));
    setDefaultSuffix(suffix);
    setDirectory(folder);
    nameField_ = findChild<QLineEdit *>(u"fileNameEdit"_s);
    // A name typed without its ending takes the ending of the chosen kind of file.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &filter) {
        const qsizetype star = filter.indexOf(u"*."_s);
        setDefaultSuffix(filter.mid(star + 2).chopped(1));
    });
}

// The typed name, absolute, without a suffix added.
QString SaveDialog::typedPath() const
{
    QString typed = nameField_->text();
    if (typed == u"~"_s || typed.startsWith(u"~/"_s)) {
        typed = QDir::homePath() + typed.sliced(1);
    }
    if (typed.isEmpty() || typed.startsWith(u'/')) {
        return typed;
    }
    QString folder = directory().absolutePath();
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder + typed;
}

// In place of Qt's own: a folder is opened, an existing file replaced only when the user
// agrees, and every other name taken as it is.
void SaveDialog::accept()
{
    QString path = typedPath();
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        nameField_->clear();
        return;
    }
    const QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    if (!name.isEmpty() && !name.contains(u'.') && !defaultSuffix().isEmpty()) {
        path += u'.' + defaultSuffix();
    }
    const QFileInfo chosen(path);
    if (chosen.isFile() &&
        QMessageBox::question(
            this, windowTitle(), app::formatMessage(app::Msg::ReplaceQuestion, {chosen.fileName()}),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    chosen_ = path;
    QDialog::accept();
}

} // namespace app
