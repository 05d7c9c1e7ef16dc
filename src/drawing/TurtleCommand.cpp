// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TurtleCommand.h"

#include "drawing/DrawingMessages.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/VisibleText.h"

namespace drawing {

namespace {

// A refused line is quoted up to this many bytes.
constexpr std::size_t kQuotedBytes = 40;
// The largest turn counted in whole degrees: its sum with any heading stays in 32 bits.
constexpr std::uint64_t kLargestWholeTurn = 1 << 30;

// The whole number `turn` is, when it is one up to kLargestWholeTurn either way.
std::optional<std::int32_t> wholeTurn(const runtime::Extended &turn)
{
    if (turn.isZero()) {
        return 0;
    }
    // A whole number from 1 on: its places below the units, all zero.
    const int power = turn.exponent() - runtime::Extended::kExponentBias;
    if (power < 0 || power > 30 || (turn.significand() << (power + 1)) != 0) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = turn.significand() >> (63 - power);
    if (magnitude > kLargestWholeTurn) {
        return std::nullopt;
    }
    const auto whole = static_cast<std::int32_t>(magnitude);
    return turn.negative() ? -whole : whole;
}

} // namespace

TurtleCommand::TurtleCommand(Kind kind, Real amount)
    : signedAmount_(kind == Kind::Forward || kind == Kind::Left ? amount : -amount), kind_(kind)
{
    moves_ = !distance().isZero();
    const std::optional<std::int32_t> whole = wholeTurn(degrees().extended());
    turnsWhole_ = whole.has_value();
    wholeDegrees_ = whole.value_or(0);
}

std::optional<TurtleCommand> TurtleCommand::read(std::string_view line, char32_t separator)
{
    const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
    // A byte order mark is a character before the command, which QString::fromUtf8() drops.
    if (!bytes.isValidUtf8() || bytes.startsWith("\xEF\xBB\xBF")) {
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
    if (!read || read->isInfinite() || read->isNan()) {
        return std::nullopt;
    }
    const Real amount = *read;
    const QStringView command = QStringView(text).first(3);
    if (command == u"VW ") {
        return TurtleCommand(Kind::Forward, amount);
    }
    if (command == u"RW ") {
        return TurtleCommand(Kind::Backward, amount);
    }
    if (command == u"DL ") {
        return TurtleCommand(Kind::Left, amount);
    }
    if (command == u"DR ") {
        return TurtleCommand(Kind::Right, amount);
    }
    return std::nullopt;
}

// The line is quoted whole when short, else its beginning up to a character's end and
// "…", so that the message keeps its closing quote; invalid bytes are shown as escapes.
QString TurtleCommand::refusal(std::string_view line, std::uint64_t number)
{
    std::string_view quoted = line;
    if (line.size() > kQuotedBytes) {
        std::size_t end = kQuotedBytes;
        while (end > kQuotedBytes - 3 && runtime::isContinuationByte(line[end])) {
            --end;
        }
        quoted = line.substr(0, end);
    }
    runtime::VisibleText text(QByteArrayView(quoted.data(), static_cast<qsizetype>(quoted.size())));
    if (quoted.size() < line.size()) {
        text.appendEllipsis();
    }
    return formatMessage(Msg::NotACommand, {QString::number(number), text});
}

} // namespace drawing
