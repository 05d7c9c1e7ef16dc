// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TMemo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

using namespace Qt::Literals::StringLiterals;

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent), lines_(*this)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    showSelection(false);
}

void TMemo::Clear()
{
    clear();
}

void TMemo::focusInEvent(QFocusEvent *event)
{
    showSelection(true);
    QPlainTextEdit::focusInEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent *event)
{
    showSelection(false);
    QPlainTextEdit::focusOutEvent(event);
}

// Without the focus the selection is drawn in the colours of plain text, so it does not show.
void TMemo::showSelection(bool shown)
{
    QPalette colours = palette();
    const QPalette standard = QPalette();
    colours.setColor(QPalette::Highlight,
                     shown ? standard.color(QPalette::Highlight) : colours.color(QPalette::Base));
    colours.setColor(QPalette::HighlightedText, shown ? standard.color(QPalette::HighlightedText)
                                                      : colours.color(QPalette::Text));
    setPalette(colours);
}

bool TMemo::fits(QStringView text) const
{
    const qsizetype replaced = TMemoStrings::insertedLength(textCursor().selectedText());
    if (lines_.textLength() - replaced + TMemoStrings::insertedLength(text) <=
        TMemoStrings::kCapacity) {
        return true;
    }
    QApplication::beep();
    return false;
}

// A key that types a character or starts a new line inserts; editing keys and shortcuts do
// not (Ctrl+V pastes through insertFromMimeData).
void TMemo::keyPressEvent(QKeyEvent *event)
{
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newLine ? u"\n"_s : event->text();
    // The code point, not the first UTF-16 unit: an astral character starts with a surrogate,
    // which is no printable character of its own.
    const bool inserts = newLine || (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front()));
    if (inserts && !isReadOnly() && !fits(typed)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && !fits(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText() && !fits(source->text())) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// As Qt's own: the menu pops up and goes when it closes, without blocking the event loop.
void TMemo::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!contextActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(contextActions_);
    }
    menu->popup(event->globalPos());
}
