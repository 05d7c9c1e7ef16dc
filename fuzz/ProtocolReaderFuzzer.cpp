// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol's reader, its line splitter and the grammar: any bytes give, line by line,
// the commands that a plain reading of the same lines gives (cut at each line feed, a CR
// before it dropped, a line too long refused), and end at the same refusal with the same
// message, whether they come from memory or in pieces from a socket. The first byte chooses
// the decimal separator, the limit of lines and the size of the pieces.

#include "FuzzCheck.h"

#include "drawing/ProtocolLines.h"
#include "drawing/ProtocolReader.h"

#include "runtime/CodePoints.h"
#include "runtime/Exception.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <variant>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};

// A line's command, or the message that ends the reading.
using Reading = std::variant<drawing::TurtleCommand, QString>;

bool same(const drawing::TurtleCommand &a, const drawing::TurtleCommand &b)
{
    const runtime::Extended &x = a.amount().extended();
    const runtime::Extended &y = b.amount().extended();
    return a.kind() == b.kind() && x.negative() == y.negative() && x.exponent() == y.exponent() &&
           x.significand() == y.significand() && a.turnsWhole() == b.turnsWhole() &&
           a.wholeDegrees() == b.wholeDegrees() && a.moves() == b.moves();
}

bool same(const Reading &a, const Reading &b)
{
    if (a.index() != b.index()) {
        return false;
    }
    return a.index() == 0 ? same(std::get<0>(a), std::get<0>(b)) : std::get<1>(a) == std::get<1>(b);
}

std::vector<Reading> readingOf(drawing::ProtocolReader &reader)
{
    std::vector<Reading> readings;
    try {
        while (const drawing::TurtleCommand *command = reader.next()) {
            readings.emplace_back(*command);
        }
    } catch (const runtime::Exception &error) {
        readings.emplace_back(error.message());
    }
    return readings;
}

bool isTooLong(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1); // as a line not whole yet may end in half a line end
    }
    const auto characters = std::count_if(
        line.begin(), line.end(), [](char byte) { return !runtime::isContinuationByte(byte); });
    return characters > static_cast<std::ptrdiff_t>(drawing::ProtocolLines::kLongestLine) ||
           line.size() > drawing::ProtocolLines::kLongestLineBytes;
}

// The plain reading: every line cut out whole and read by the grammar.
std::vector<Reading> plainReadingOf(std::string_view text, char32_t separator,
                                    std::uint64_t longestProtocol)
{
    std::vector<Reading> readings;
    std::uint64_t number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (++number > longestProtocol) {
            readings.emplace_back(u"Das Protokoll ist für eine Animation zu lang: mehr als "_s +
                                  QString::number(longestProtocol) + u" Zeilen"_s);
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::optional<drawing::TurtleCommand> command =
            isTooLong(line) ? std::nullopt : drawing::TurtleCommand::read(line, separator);
        if (!command) {
            readings.emplace_back(drawing::TurtleCommand::refusal(line, number));
            break;
        }
        readings.emplace_back(*command);
    }
    return readings;
}

// The same bytes through a socket whose every read gives one piece of `piece` bytes, written
// before they are read.
std::vector<Reading> readingInPieces(std::string_view text, char32_t separator,
                                     std::uint64_t longestProtocol, std::size_t piece)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        return {};
    }
    for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::size_t size = std::min(piece, text.size() - at);
        fuzzCheck(::write(ends[1], text.data() + at, size) == static_cast<ssize_t>(size),
                  "the socket takes the input");
    }
    ::close(ends[1]);
    drawing::ProtocolReader reader(ends[0], separator, longestProtocol);
    std::vector<Reading> readings = readingOf(reader);
    ::close(ends[0]);
    return readings;
}

bool same(const std::vector<Reading> &a, const std::vector<Reading> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Reading &x, const Reading &y) { return same(x, y); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char32_t separator = kSeparators[data[0] % 3];
    const std::uint64_t longestProtocol = data[0] & 0x04 ? (data[0] >> 3) : UINT64_MAX;
    // At most eight pieces: a socket holds as few as ten until they are read.
    const std::size_t piece = std::max<std::size_t>(1 + (data[0] >> 3) % 16, size / 8 + 1);
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    const std::vector<Reading> plain = plainReadingOf(text, separator, longestProtocol);
    drawing::ProtocolReader inMemory(
        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), separator,
        longestProtocol);
    fuzzCheck(same(readingOf(inMemory), plain), "the reader reads as a plain reading does");
    fuzzCheck(same(readingInPieces(text, separator, longestProtocol, piece), plain),
              "the reader reads pieces of its input as it reads the whole");
    return 0;
}
