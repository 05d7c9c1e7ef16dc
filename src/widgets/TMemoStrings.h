// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextFormat>

#include <optional>

class QPlainTextEdit;

// The line list of a memo. It keeps no copy of the text: every operation asks the text area
// itself, except that an Update keeps the length and the state of the last line as it adds.
class TMemoStrings
{
public:
    // The text area holds at most this many characters, each line end counting as CR LF.
    static constexpr qsizetype kCapacity = 65535;

    explicit TMemoStrings(QPlainTextEdit &memo);

    // The length of the text with each line end counted as CR LF.
    qsizetype textLength() const;
    // The length that `text` takes once inserted: the text area starts a new line at a CR
    // LF pair, a lone CR or LF and a paragraph separator, and each line end counts as CR LF.
    static qsizetype insertedLength(QStringView text);

    // The number of lines; an empty last line does not count.
    int Count() const;

    // Appends `line` after the last line, followed by a line end, and puts the caret behind
    // it. A line that does not fit as a whole is not taken: EOutOfResources
    // "Kann Zeile nicht einfügen"; the lines before it stay.
    void Add(const QString &line);

    // While an Update lives, the text area lays out its text and moves its caret only once,
    // at the end, however many lines are added, and the lines take the formats that the end
    // of the text had when it began; each line is still a separate insertion, checked as
    // always. It ends on every path, errors included.
    class Update
    {
    public:
        explicit Update(TMemoStrings &lines);
        ~Update();
        Update(const Update &) = delete;
        Update &operator=(const Update &) = delete;

    private:
        TMemoStrings &lines_;
    };

private:
    // The formats that a new line takes.
    struct Formats
    {
        static Formats at(const QTextCursor &cursor);

        QTextCharFormat character;
        QTextBlockFormat block;
    };
    // Where the lines of an Update go, with which formats, and the running figures of the
    // text: its length as textLength() counts it, and whether its last line is empty.
    struct Pending
    {
        QTextCursor cursor;
        Formats formats;
        qsizetype length = 0;
        bool atLineStart = true;
    };

    bool lastLineEmpty() const;
    static void checkRoom(qsizetype length, const QString &line);
    static void checkCaret(int caret, int start, const QString &line);
    static void insertLine(QTextCursor &cursor, const QString &line, bool atLineStart,
                           const Formats &formats);
    void addAlone(const QString &line);
    void addToUpdate(const QString &line);

    QPlainTextEdit &memo_;
    std::optional<Pending> update_; // while an Update lives
};
