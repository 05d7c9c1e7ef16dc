// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurtleCommand.h"

#include "DrawingMessages.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/VisibleText.h"

#include <cmath>

namespace {

// A refused line is quoted up to this many bytes.
constexpr std::size_t kQuotedBytes = 40;

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::optional<TurtleCommand> TurtleCommand::read(std::string_view line, char32_t separator)
{
    const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
    if (!bytes.isValidUtf8()) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(bytes);
    // The conversion examines only a number's first characters: what follows them may be
    // blanks, nothing else.
    QStringView operand = text.size() > 3 ? QStringView(text).sliced(3) : QStringView();
    while (operand.endsWith(u' ')) {
        operand.chop(1);
    }
    const std::optional<runtime::Extended> read =
        !operand.isEmpty() && runtime::codePointCount(operand) <= runtime::kDecimalTextLength
            ? runtime::tryTextToFloat(operand, separator)
            : std::nullopt;
    const std::optional<long double> amount =
        read ? std::optional(read->toLongDouble()) : std::nullopt;
    if (!amount || !std::isfinite(*amount)) {
        return std::nullopt;
    }
    const QStringView command = QStringView(text).first(3);
    if (command == u"VW ") {
        return TurtleCommand{Kind::Forward, *amount};
    }
    if (command == u"RW ") {
        return TurtleCommand{Kind::Backward, *amount};
    }
    if (command == u"DL ") {
        return TurtleCommand{Kind::Left, *amount};
    }
    if (command == u"DR ") {
        return TurtleCommand{Kind::Right, *amount};
    }
    return std::nullopt;
}

long double TurtleCommand::distance() const
{
    switch (kind) {
    case Kind::Forward:
        return amount;
    case Kind::Backward:
        return -amount;
    case Kind::Left:
    case Kind::Right:
        break;
    }
    return 0;
}

long double TurtleCommand::degrees() const
{
    switch (kind) {
    case Kind::Left:
        return amount;
    case Kind::Right:
        return -amount;
    case Kind::Forward:
    case Kind::Backward:
        break;
    }
    return 0;
}

// The line is quoted whole when short, else its beginning up to a character's end and
// "…", so that the message keeps its closing quote; invalid bytes are shown as escapes.
QString TurtleCommand::refusal(std::string_view line, std::uint64_t number)
{
    std::string_view quoted = line;
    if (line.size() > kQuotedBytes) {
        std::size_t end = kQuotedBytes;
        while (end > kQuotedBytes - 3 && isContinuationByte(line[end])) {
            --end;
        }
        quoted = line.substr(0, end);
    }
    runtime::VisibleText text(QByteArrayView(quoted.data(), static_cast<qsizetype>(quoted.size())));
    if (quoted.size() < line.size()) {
        text.appendEllipsis();
    }
    return drawing::formatMessage(drawing::Msg::NotACommand, {QString::number(number), text});
}
