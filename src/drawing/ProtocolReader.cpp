// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolReader.h"

#include "DrawingMessages.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/VisibleText.h"

#include <QString>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
// The most bytes kLongestLine characters take in UTF-8.
constexpr std::size_t kLongestLineBytes = 4 * ProtocolReader::kLongestLine;
// Lines up to this size are told apart by their bytes in two words.
constexpr std::size_t kKeySize = 16;
// A refused line is quoted up to this many bytes.
constexpr std::size_t kQuotedBytes = 40;
// Spreads the first word of a line over the table of known lines (Fibonacci hashing).
constexpr std::uint64_t kKeyMultiplier = 0x9E3779B97F4A7C15ULL;

// The mask of the lowest `count` bytes of a word (all of them from 8 on).
std::uint64_t lowBytes(std::size_t count)
{
    return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

ProtocolReader::ProtocolReader(int descriptor, char32_t separator, std::uint64_t longestProtocol)
    : descriptor_(descriptor), separator_(separator), longestProtocol_(longestProtocol),
      buffer_(kBufferSize + kKeySize)
{
    if (::fcntl(descriptor_, F_GETFL) < 0) {
        throw runtime::Exception(drawing::messageText(drawing::Msg::ReadFailed)); // no input at all
    }
    // A pipe as large as the buffer wakes the reader and the writer up less often; where the
    // system does not allow it, the pipe stays as it is.
    ::fcntl(descriptor_, F_SETPIPE_SZ, static_cast<int>(kBufferSize));
}

void ProtocolReader::lead(Turtle &turtle)
{
    while (fill()) {
        const char *const data = buffer_.data();
        while (begin_ < end_) {
            if (partial_.empty() && takeShortLine(turtle)) {
                continue;
            }
            const void *found = std::memchr(data + begin_, '\n', end_ - begin_);
            if (found == nullptr) {
                if (partial_.empty() && lineNumber_ == longestProtocol_) {
                    refuseLength();
                }
                partial_.append(data + begin_, end_ - begin_);
                begin_ = end_;
                checkLength(partial_, lineNumber_ + 1);
                break;
            }
            const auto newline = static_cast<std::size_t>(static_cast<const char *>(found) - data);
            const std::string_view line(data + begin_, newline - begin_);
            begin_ = newline + 1;
            if (partial_.empty()) {
                takeLine(turtle, line, true);
            } else {
                partial_.append(line);
                takeLine(turtle, partial_, false);
                partial_.clear();
            }
        }
    }
    if (!partial_.empty()) {
        takeLine(turtle, partial_, false); // the last line, without a line end
    }
}

// Most lines of a protocol are short ("VW 8", "DL 45"). One whose line end lies within the
// first nine bytes is found in a word of the buffer, which is also its key, without a
// search: the reader's time goes into the lines, and a deep protocol has millions of them.
inline bool ProtocolReader::takeShortLine(Turtle &turtle)
{
    const char *const line = buffer_.data() + begin_;
    std::uint64_t word = 0;
    std::memcpy(&word, line, sizeof word);
    // The lowest byte that is a line feed (higher bytes may be flagged falsely).
    const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0AULL;
    const std::uint64_t feeds = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
    const std::size_t end = feeds != 0 ? static_cast<std::size_t>(std::countr_zero(feeds)) / 8 : 8;
    if (begin_ + end >= end_ || line[end] != '\n') {
        return false;
    }
    begin_ += end + 1;
    countLine();
    const std::size_t size = end > 0 && line[end - 1] == '\r' ? end - 1 : end;
    follow(turtle, lookUp({word & lowBytes(size), 0}, std::string_view(line, size)));
    return true;
}

// The command of a line of up to kKeySize bytes, given as `key`, read only when the table
// does not hold it yet.
const ProtocolReader::Command &ProtocolReader::lookUp(const std::array<std::uint64_t, 2> &key,
                                                      std::string_view line)
{
    const auto size = static_cast<std::uint8_t>(line.size());
    Command &known = commands_[(key[0] * kKeyMultiplier + key[1] + size) >> 56];
    if (!known.used || known.size != size || known.key != key) {
        known = read(line);
        known.used = true;
        known.key = key;
        known.size = size;
    }
    return known;
}

bool ProtocolReader::fill()
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer_.data(), kBufferSize);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw runtime::Exception(drawing::messageText(drawing::Msg::ReadFailed));
        }
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        return got > 0;
    }
}

void ProtocolReader::takeLine(Turtle &turtle, std::string_view line, bool padded)
{
    countLine();
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() > kLongestLine) {
        checkLength(line, lineNumber_);
    }
    if (line.size() > kKeySize) {
        follow(turtle, read(line));
        return;
    }
    // Two words of the line's bytes, the rest zero; loaded whole from a padded buffer.
    std::array<std::uint64_t, 2> key{0, 0};
    if (padded) {
        std::memcpy(key.data(), line.data(), sizeof key);
        key[0] &= lowBytes(line.size());
        key[1] &= line.size() > 8 ? lowBytes(line.size() - 8) : 0;
    } else {
        std::memcpy(key.data(), line.data(), line.size());
    }
    follow(turtle, lookUp(key, line));
}

// A line (without its line end) that is longer than kLongestLine characters, or than they
// can take, is refused. A CR at its end may still be the first half of a line end.
void ProtocolReader::checkLength(std::string_view line, std::uint64_t number)
{
    if (line.size() <= kLongestLine) {
        return;
    }
    std::string_view content = line;
    if (content.back() == '\r') {
        content.remove_suffix(1);
    }
    std::size_t characters = 0;
    for (const char byte : content) {
        characters += isContinuationByte(byte) ? 0 : 1;
    }
    if (characters > kLongestLine || content.size() > kLongestLineBytes) {
        refuse(line, number);
    }
}

ProtocolReader::Command ProtocolReader::moving(long double distance)
{
    Command command;
    command.moves = distance != 0;
    command.move = distance;
    return command;
}

ProtocolReader::Command ProtocolReader::turning(long double degrees)
{
    Command command;
    command.turn = degrees;
    command.wholeTurn = std::fabs(degrees) <= kWholeTurns && std::trunc(degrees) == degrees;
    command.wholeDegrees = command.wholeTurn ? static_cast<std::int32_t>(degrees) : 0;
    return command;
}

// "VW x" moves forward by x, "RW x" backward; "DL a" turns left by a degrees, "DR a" right.
ProtocolReader::Command ProtocolReader::read(std::string_view line) const
{
    if (!runtime::isValidUtf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())))) {
        refuse(line, lineNumber_);
    }
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // The conversion examines only a number's first characters: what follows them may be
    // blanks, nothing else.
    QStringView operand = text.size() > 3 ? QStringView(text).sliced(3) : QStringView();
    while (operand.endsWith(u' ')) {
        operand.chop(1);
    }
    const std::optional<long double> amount =
        !operand.isEmpty() && runtime::codePointCount(operand) <= runtime::kDecimalTextLength
            ? runtime::tryTextToFloat(operand, separator_)
            : std::nullopt;
    if (amount && std::isfinite(*amount)) {
        const QStringView command = QStringView(text).first(3);
        if (command == u"VW ") {
            return moving(*amount);
        }
        if (command == u"RW ") {
            return moving(-*amount);
        }
        if (command == u"DL ") {
            return turning(*amount);
        }
        if (command == u"DR ") {
            return turning(-*amount);
        }
    }
    refuse(line, lineNumber_);
}

// The line is quoted whole when short, else its beginning up to a character's end and
// "…", so that the message keeps its closing quote; invalid bytes are shown as escapes.
void ProtocolReader::refuse(std::string_view line, std::uint64_t number)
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
    throw runtime::Exception(
        drawing::formatMessage(drawing::Msg::NotACommand, {QString::number(number), text}));
}

void ProtocolReader::refuseLength() const
{
    throw runtime::Exception(drawing::formatMessage(drawing::Msg::AnimationTooLong,
                                                    {QString::number(longestProtocol_)}));
}
