// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/VisibleText.h"

#include <QChar>

#include <bit>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

namespace {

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
    if (length < 2 || length > 4) {
        return std::nullopt;
    }
    char32_t codePoint = lead & (0x7F >> length);
    if (at + length > bytes.size()) {
        return std::nullopt;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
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

bool needsEscape(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString hex(char32_t value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

void appendVisible(QString &result, char32_t codePoint)
{
    if (!needsEscape(codePoint)) {
        result += QStringView(QChar::fromUcs4(codePoint));
    } else if (codePoint < 0x80) {
        result += u"\\x"_s + hex(codePoint, 2);
    } else if (codePoint <= 0xFFFF) {
        result += u"\\u"_s + hex(codePoint, 4);
    } else {
        result += u"\\U"_s + hex(codePoint, 8);
    }
}

} // namespace

QString visibleText(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            appendVisible(result, QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            appendVisible(result, text[i].unicode());
        }
    }
    return result;
}

QString visibleText(QByteArrayView utf8)
{
    QString result;
    for (qsizetype i = 0; i < utf8.size();) {
        const std::optional<Decoded> decoded = decodeAt(utf8, i);
        if (decoded) {
            appendVisible(result, decoded->codePoint);
            i += decoded->length;
        } else {
            result += u"\\x"_s + hex(static_cast<unsigned char>(utf8[i]), 2);
            ++i;
        }
    }
    return result;
}

bool isValidUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const std::optional<Decoded> decoded = decodeAt(bytes, i);
        if (!decoded) {
            return false;
        }
        i += decoded->length;
    }
    return true;
}

} // namespace runtime
