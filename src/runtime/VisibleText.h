// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace runtime {

// A text that comes from outside, made safe to quote in a message: every character that
// would act on a terminal or hide in a message box (control characters, the invisible
// format characters such as the bidirectional overrides, line and paragraph separators,
// lone surrogates) is written as an escape instead: "\x1B" below 128, "\u202E" above. It is
// kept as pieces, a character or an escape each, so that a quote shortened to fit its
// message never ends inside an escape.
class VisibleText
{
public:
    // Implicit, so that a message takes its texts as they come.
    VisibleText(QStringView text);
    VisibleText(const QString &text) : VisibleText(QStringView(text)) {}
    // Bytes that should be UTF-8; each byte that belongs to no valid UTF-8 sequence is
    // written as "\xFF".
    explicit VisibleText(QByteArrayView utf8);
    // Blanks of every width escaped too ("\x20", "\u00A0"): for a text whose every
    // character counts, such as one character that was refused.
    static VisibleText withBlanksEscaped(QStringView text);

    // Marks the text as going on beyond what it holds, with "…".
    void appendEllipsis();

    // In characters (code points).
    qsizetype length() const { return length_; }
    QString toString() const { return text_; }
    // At most `length` characters: a longer text gives way to "…" in its middle.
    QString shortened(qsizetype length) const;

private:
    VisibleText() = default;
    void append(char32_t codePoint, bool escapesBlanks);
    void appendEscape(char32_t value, int digits, QStringView prefix);
    // The text of the pieces from `first` up to `last`, and the length of one.
    QStringView pieces(qsizetype first, qsizetype last) const;
    qsizetype pieceLength(qsizetype piece) const;

    QString text_;
    QList<qsizetype> starts_; // where each piece begins in text_
    qsizetype length_ = 0;
};

// A program on a terminal writes a backslash of quoted input doubled, "\\", so that an
// escape cannot be confused with typed text; a window shows it as typed. Chosen once at
// start-up.
void setQuotedBackslashesDoubled(bool doubled);

// The visible form of a text or of bytes, whole.
QString visibleText(QStringView text);
QString visibleText(QByteArrayView utf8);

} // namespace runtime
