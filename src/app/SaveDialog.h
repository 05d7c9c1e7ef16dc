// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QLineEdit;

namespace app {

// The dialog that asks for the name of a file to save: Qt's own file dialog on every desktop,
// never the desktop's, which would start services of its own, and in German with German
// figures whatever the locale. The name it gives is the name typed, whatever it holds (quotes,
// blanks, "$", ";", line breaks): Qt's dialog itself would take quotes for the borders of
// several names. Only a leading "~" stands for the home folder. A name without a "." gets the
// suffix of the chosen kind of file. It keeps nothing: Qt's dialog would remember its folders
// in a settings file, which it is kept from reading and writing.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    SaveDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filters,
               const QString &suffix);

    // The absolute name of the file to save, once the dialog is accepted.
    const QString &chosen() const { return chosen_; }

    void accept() override;

private:
    QString typedPath() const;

    QLineEdit *nameField_;
    QString chosen_;
};

} // namespace app
