// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class WrappedText;

// The program's error box: the stop icon, the plain message wrapped to suit the screen, one
// OK button without an icon; Ctrl+C copies it to the clipboard.
class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &caption, const QString &text, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString clipboardText() const;
    int captionWidth() const;
    void showMessageWrapped();
    void fitToMessage();
    QSize sizeWithin(int limit, int caption);

    WrappedText *message_;
};
