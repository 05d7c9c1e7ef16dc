// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A caption: set through Caption, it sizes itself to its text, keeping its top-left corner,
// and never takes the focus. Its buddy is the field it names, so screen readers announce
// that field by it.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
