// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/VisibleText.h"

#include "runtime/CodePoints.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

namespace {

// Turns text into a visible form in which control and format characters, line and paragraph
// separators and bytes that are not valid UTF-8 appear as escapes. The constructors and
// withBlanksEscaped() pass code points to append(), which escapes them or takes them over. Each
// addition is one piece: its start goes into starts_ before text_ grows, and length_ counts its
// characters. shortened() relies on these starts to cut only between pieces, so an escape is never
// split.
struct Decoded
{
    char32_t codePoint;
    qsizetype length;
};

// The code point whose UTF-8 sequence begins at `at`, or nothing when no valid sequence
// does.
std::optional<Decoded> decodeAt(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    // The lead byte's high one bits give the length of the sequence.
    const int length = std::countl_one(lead);
    // One leading one bit marks a continuation byte, which cannot begin a sequence, and more than
    // four begin no valid one. The check also keeps the index into kLowest in range.
    if (length < 2 || length > 4) {
        return std::nullopt;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0x0F,
    // which leaves 2; the loop then makes 0x82 and finally 0x20AC, the euro sign.
    char32_t codePoint = lead & (0x7F >> length);
    // Must come before the loop, which reads all bytes of the sequence.
    if (at + length > bytes.size()) {
        return std::nullopt;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if (!isContinuationByte(bytes[at + i])) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    // The smallest code point that needs a sequence of this length: no overlong forms.
    constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kLowest[length] || surrogate || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

// Read whenever append() meets a backslash, so a change affects only texts built afterwards.
bool backslashesDoubled = false;

bool needsEscape(char32_t codePoint, bool escapesBlanks)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return escapesBlanks;
    default:
        return false;
    }
}

} // namespace

void setQuotedBackslashesDoubled(bool doubled)
{
    backslashesDoubled = doubled;
}

VisibleText::VisibleText(QStringView text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        append(codePoint, false);
    }
}

VisibleText::VisibleText(QByteArrayView utf8)
{
    for (qsizetype i = 0; i < utf8.size();) {
        const std::optional<Decoded> decoded = decodeAt(utf8, i);
        if (decoded) {
            append(decoded->codePoint, false);
            i += decoded->length;
        } else {
            appendEscape(static_cast<unsigned char>(utf8[i]), 2, u"\\x");
            // Only one byte is skipped, so that valid characters right after a broken lead byte
            // are still decoded.
            ++i;
        }
    }
}

VisibleText VisibleText::withBlanksEscaped(QStringView text)
{
    VisibleText visible;
    for (const char32_t codePoint : text.toUcs4()) {
        visible.append(codePoint, true);
    }
    return visible;
}

void VisibleText::append(char32_t codePoint, bool escapesBlanks)
{
    if (needsEscape(codePoint, escapesBlanks)) {
        if (codePoint < 0x80) {
            appendEscape(codePoint, 2, u"\\x");
        } else if (codePoint <= 0xFFFF) {
            appendEscape(codePoint, 4, u"\\u");
        } else {
            appendEscape(codePoint, 8, u"\\U");
        }
        return;
    }
    starts_.append(text_.size());
    // Both backslashes belong to the one piece begun above, so shortening cannot separate them.
    if (codePoint == u'\\' && backslashesDoubled) {
        text_ += u"\\\\"_s;
        length_ += 2;
    } else {
        text_ += QStringView(QChar::fromUcs4(codePoint));
        ++length_;
    }
}

void VisibleText::appendEllipsis()
{
    starts_.append(text_.size());
    text_ += u'…';
    ++length_;
}

void VisibleText::appendEscape(char32_t value, int digits, QStringView prefix)
{
    starts_.append(text_.size());
    const QString escape =
        prefix.toString() + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
    text_ += escape;
    length_ += escape.size();
}

QStringView VisibleText::pieces(qsizetype first, qsizetype last) const
{
    const auto startOf = [this](qsizetype piece) {
        // The index just past the last piece stands for the end of the text, so a range may run up
        // to starts_.size().
        return piece < starts_.size() ? starts_[piece] : text_.size();
    };
    return QStringView(text_).sliced(startOf(first), startOf(last) - startOf(first));
}

// An escape or a doubled backslash is ASCII; any other piece is one character.
qsizetype VisibleText::pieceLength(qsizetype piece) const
{
    const QStringView text = pieces(piece, piece + 1);
    return text.size() == 2 && text[0].isHighSurrogate() ? 1 : text.size();
}

QString VisibleText::shortened(qsizetype length) const
{
    if (length_ <= length) {
        return text_;
    }
    // Whole pieces from the start up to half the room beside the "…", then from the end.
    const qsizetype room = std::max<qsizetype>(length - 1, 0);
    const qsizetype count = starts_.size();
    qsizetype kept = 0;
    qsizetype head = 0;
    // The head gets the larger half of the room, and the tail may use whatever the head left over.
    // Twenty plain letters shortened to 10 have a room of 9: 5 from the start, "…", and 4 from the
    // end.
    while (head < count && kept + pieceLength(head) <= (room + 1) / 2) {
        kept += pieceLength(head++);
    }
    qsizetype tail = count;
    while (tail > head && kept + pieceLength(tail - 1) <= room) {
        kept += pieceLength(--tail);
    }
    return pieces(0, head).toString() + u'…' + pieces(tail, count).toString();
}

QString visibleText(QStringView text)
{
    return VisibleText(text).toString();
}

QString visibleText(QByteArrayView utf8)
{
    return VisibleText(utf8).toString();
}

} // namespace runtime
