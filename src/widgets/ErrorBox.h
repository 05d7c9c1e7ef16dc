// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// The program's error box: the stop icon, one OK button. Ctrl+C copies it to the clipboard
// in the block form that users know from other desktop programs' message boxes.
class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &caption, const QString &text, QWidget *parent);

    // Caption, text and button between lines of dashes.
    QString clipboardText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
