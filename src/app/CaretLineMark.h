// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;

namespace app {

// The mark of the caret's line in a text area, so that the line the drawing shows can be
// seen beside it: the whole line in the highlight colour, also while the text area has no
// focus, and scrolled into sight. Without the mark the text area looks as before.
class CaretLineMark
{
public:
    explicit CaretLineMark(QPlainTextEdit &edit) : edit_(edit) {}

    // Marks the caret's line, or moves the mark there.
    void show();
    void hide();
    bool isShown() const { return shown_; }

private:
    QPlainTextEdit &edit_;
    bool shown_ = false;
};

} // namespace app
