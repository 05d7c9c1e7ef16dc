// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CaretLineMark.h"

#include <QPalette>
#include <QPlainTextEdit>

namespace app {

void CaretLineMark::show()
{
    QTextEdit::ExtraSelection line;
    line.cursor = edit_.textCursor();
    line.cursor.clearSelection();
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    // The application's colours: a text area may hide its selection's while it has no focus.
    const QPalette colours;
    line.format.setBackground(colours.color(QPalette::Highlight));
    line.format.setForeground(colours.color(QPalette::HighlightedText));
    edit_.setExtraSelections({line});
    edit_.ensureCursorVisible();
    shown_ = true;
}

void CaretLineMark::hide()
{
    if (shown_) {
        edit_.setExtraSelections({});
        shown_ = false;
    }
}

} // namespace app
