// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TMemoStrings.h"

#include "widgets/WidgetMessages.h"

#include "runtime/Exception.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A line end in the text counts as CR LF, one more than the document's own separator.
constexpr qsizetype kLineEndExtra = 1;

} // namespace

TMemoStrings::TMemoStrings(QPlainTextEdit &memo) : memo_(memo) {}

int TMemoStrings::Count() const
{
    const int blocks = memo_.document()->blockCount();
    return lastLineEmpty() ? blocks - 1 : blocks;
}

qsizetype TMemoStrings::textLength() const
{
    const QTextDocument *document = memo_.document();
    const int lineEnds = document->blockCount() - 1;
    return document->characterCount() - 1 + lineEnds * kLineEndExtra;
}

qsizetype TMemoStrings::insertedLength(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        // U+FDD0 and U+FDD1 are the text area's own frame marks; it breaks lines at them too.
        const bool lineEnd = c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
                             c == u'\xFDD0' || c == u'\xFDD1';
        length += lineEnd ? 1 + kLineEndExtra : 1;
    }
    return length;
}

bool TMemoStrings::lastLineEmpty() const
{
    return memo_.document()->lastBlock().length() <= 1;
}

// `line` and its line end must fit as a whole behind text of `length` characters.
void TMemoStrings::checkRoom(qsizetype length, const QString &line)
{
    const qsizetype inserted = line.size() + 1;
    if (length + inserted + kLineEndExtra > kCapacity) {
        throw runtime::EOutOfResources(widgets::messageText(widgets::Msg::InsertLineFailed));
    }
}

// The caret stands behind the new line; it must be where the whole line would end.
void TMemoStrings::checkCaret(int caret, int start, const QString &line)
{
    if (caret != start + line.size() + 1) {
        throw runtime::EOutOfResources(widgets::messageText(widgets::Msg::InsertLineFailed));
    }
}

// On an empty last line (as while the protocol is written) the new line goes there,
// followed by a line end; behind a last line that is not empty, on a line of its own.
void TMemoStrings::insertLine(QTextCursor &cursor, const QString &line, bool atLineStart,
                              const Formats &formats)
{
    if (!atLineStart) {
        cursor.insertBlock(formats.block, formats.character);
    }
    cursor.insertText(line, formats.character);
    if (atLineStart) {
        cursor.insertBlock(formats.block, formats.character);
    }
}

void TMemoStrings::Add(const QString &line)
{
    if (update_) {
        addToUpdate(line);
    } else {
        addAlone(line);
    }
}

void TMemoStrings::addAlone(const QString &line)
{
    checkRoom(textLength(), line);
    const bool atLineStart = lastLineEmpty();
    QTextCursor cursor(memo_.document());
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    insertLine(cursor, line, atLineStart, Formats::at(cursor));
    memo_.setTextCursor(cursor);
    checkCaret(memo_.textCursor().position(), start, line);
}

// The update's running figures answer for the document: its cursor stays at the end, and
// the length grows by what each insertion added.
void TMemoStrings::addToUpdate(const QString &line)
{
    Pending &update = *update_;
    checkRoom(update.length, line);
    const QTextDocument &document = *memo_.document();
    const int start = update.cursor.position();
    const int blocks = document.blockCount();
    insertLine(update.cursor, line, update.atLineStart, update.formats);
    const int caret = update.cursor.position();
    update.length += caret - start + (document.blockCount() - blocks) * kLineEndExtra;
    if (!update.atLineStart) {
        update.atLineStart = lastLineEmpty();
    }
    checkCaret(caret, start, line);
}

TMemoStrings::Formats TMemoStrings::Formats::at(const QTextCursor &cursor)
{
    return {cursor.charFormat(), cursor.blockFormat()};
}

// The formats at the end of the text hold for every line of the update: nothing else edits
// the text while it lives. What the program writes is its output, not an edit of the user's:
// the undo history does not keep it (nor what came before, which a click has just emptied).
TMemoStrings::Update::Update(TMemoStrings &lines) : lines_(lines)
{
    lines_.memo_.document()->setUndoRedoEnabled(false);
    QTextCursor cursor(lines_.memo_.document());
    cursor.movePosition(QTextCursor::End);
    lines_.update_.emplace(
        Pending{cursor, Formats::at(cursor), lines_.textLength(), lines_.lastLineEmpty()});
    lines_.update_->cursor.beginEditBlock();
}

TMemoStrings::Update::~Update()
{
    QTextCursor caret = lines_.update_->cursor;
    lines_.update_->cursor.endEditBlock();
    lines_.update_.reset();
    lines_.memo_.document()->setUndoRedoEnabled(true);
    lines_.memo_.setTextCursor(caret);
}
