// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class WrappedText;

// The program's error box: the stop icon, the plain message, one OK button without an icon.
// The message wraps within a width that suits a message box (two fifths of the screen, never
// more than the screen has), inside a word where it must, and the box grows in height
// instead; it is never narrower than its caption needs, unless that takes more than half the
// screen. Ctrl+C copies it to the clipboard in the block form that users know from other
// desktop programs' message boxes.
class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &caption, const QString &text, QWidget *parent);

    // Caption, text and button between lines of dashes.
    QString clipboardText() const;

    // The width the caption needs in a window manager's title bar, with room for the title
    // bar's icon and buttons.
    int captionWidth() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showMessageWrapped();
    void fitToMessage();
    QSize sizeWithin(int limit);

    WrappedText *message_;
};
