// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TMemoStrings.h"

#include "runtime/Exception.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using runtime::Msg;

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

void TMemoStrings::Add(const QString &line)
{
    // Line `index` exists when the text is empty or ends with a line end (as it always does
    // while the protocol is written): the new line goes there, followed by a line end.
    // Otherwise it goes behind the last line, on a line of its own.
    const int index = Count();
    const QTextBlock lineAtIndex = memo_.document()->findBlockByNumber(index);
    const QString lineEnd(u'\n');
    const QString inserted = lineAtIndex.isValid() ? line + lineEnd : lineEnd + line;
    if (textLength() + inserted.size() + kLineEndExtra > kCapacity) {
        throw runtime::EOutOfResources(Msg::InsertLineFailed);
    }

    std::optional<QTextCursor> single;
    QTextCursor &cursor = update_ ? update_->cursor : single.emplace(memo_.document());
    if (lineAtIndex.isValid()) {
        cursor.setPosition(lineAtIndex.position());
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    const int start = cursor.position();
    const Formats formats = update_ ? update_->formats : Formats::at(cursor);
    if (!lineAtIndex.isValid()) {
        cursor.insertBlock(formats.block, formats.character);
    }
    cursor.insertText(line, formats.character);
    if (lineAtIndex.isValid()) {
        cursor.insertBlock(formats.block, formats.character);
    }
    // The caret stands behind the new line; it must be where the whole line would end.
    if (!update_) {
        memo_.setTextCursor(cursor);
    }
    const int caret = update_ ? cursor.position() : memo_.textCursor().position();
    if (caret != start + inserted.size()) {
        throw runtime::EOutOfResources(Msg::InsertLineFailed);
    }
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
    lines_.update_.emplace(Pending{cursor, Formats::at(cursor)});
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
