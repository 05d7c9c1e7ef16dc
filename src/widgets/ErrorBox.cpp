// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

ErrorBox::ErrorBox(const QString &caption, const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText);
}

QString ErrorBox::clipboardText() const
{
    const QString dashes = QString(27, u'-');
    QStringList buttonTexts;
    for (const QAbstractButton *button : buttons()) {
        buttonTexts.append(button->text().remove(u'&'));
    }
    return QStringList{dashes, windowTitle(), dashes, text(), dashes, buttonTexts.join(u"   "_s),
                       dashes, QString()}
        .join(u'\n');
}

void ErrorBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(clipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
