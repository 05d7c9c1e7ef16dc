// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TMemoStrings.h"

#include <QPlainTextEdit>

// A multi-line edit with a single border, no scroll bars and word wrap. Return starts a new
// line, Tab leaves it, and its selection is hidden while it has no focus. Its line list
// Lines() works directly on its text. What the user types, pastes or drops is taken only
// where the text stays within the capacity; otherwise nothing changes and the beep sounds.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    TMemoStrings &Lines() { return lines_; }
    // Empties the text in one operation.
    void Clear();

    // Adds `action` to the end of the context menu, below the editing actions.
    void addContextAction(QAction *action) { contextActions_.append(action); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showSelection(bool shown);
    // Whether `text` fits in place of the selection; if not, the beep sounds.
    bool fits(QStringView text) const;

    TMemoStrings lines_;
    QList<QAction *> contextActions_;
};
