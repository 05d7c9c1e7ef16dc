// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TMemo.h"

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
