// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ProtocolLines.h"
#include "drawing/TurtleCommand.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace drawing {

// Reads a protocol, from a file descriptor or from a text in memory, as the commands of its
// lines: the tool's reader of a protocol and the drawing window's. A protocol has few
// different lines, so a line of up to 16 bytes is read as a command once and found again
// by its bytes: converting a number for every line would cost more than reading the lines.
class ProtocolReader
{
public:
    // Raises runtime::Exception when `descriptor` is not open. A protocol of more than
    // `longestProtocol` lines is refused as soon as the line after them begins.
    ProtocolReader(int descriptor, char32_t separator, std::uint64_t longestProtocol = UINT64_MAX)
        : lines_(descriptor, longestProtocol), separator_(separator)
    {}
    // Reads `text` (UTF-8), which must outlive the reader.
    ProtocolReader(QByteArrayView text, char32_t separator,
                   std::uint64_t longestProtocol = UINT64_MAX)
        : lines_(text, longestProtocol), separator_(separator)
    {}

    // The command of the next line, valid until the next call; null after the last line.
    // Raises runtime::Exception when the input cannot be read, or naming the line that is no
    // turtle command.
    const TurtleCommand *next()
    {
        const std::string_view line = lines_.next();
        return line.data() != nullptr ? &commandOf(line) : nullptr;
    }

private:
    // Lines up to this size are told apart by their bytes in two words.
    static constexpr std::size_t kKeySize = 16;
    static_assert(kKeySize <= ProtocolLines::kReadable);
    using Key = std::array<std::uint64_t, 2>;

    // A line seen before, with its command.
    struct Known
    {
        Key key{0, 0};
        std::uint8_t size = 0;
        bool used = false;
        TurtleCommand command{TurtleCommand::Kind::Forward, 0};
    };

    const TurtleCommand &commandOf(std::string_view line)
    {
        if (line.size() > kKeySize) {
            return readLongLine(line);
        }
        // Two words of the line's bytes, the rest zero, loaded whole; most lines fill only
        // part of the first. The key stays in registers: a table hit costs no memory but the
        // table's.
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::memcpy(&first, line.data(), sizeof first);
        if (line.size() > 8) {
            std::memcpy(&second, line.data() + 8, sizeof second);
            second &= leadingBytes(line.size() - 8);
        } else {
            first &= leadingBytes(line.size());
        }
        const auto size = static_cast<std::uint8_t>(line.size());
        // Fibonacci hashing spreads the lines over the table.
        Known &known = known_[(first * 0x9E3779B97F4A7C15ULL + second + size) >> 56];
        if (known.used && known.size == size && known.key[0] == first && known.key[1] == second) {
            return known.command;
        }
        return learn(known, {first, second}, line);
    }
    // The mask of a loaded word's first `count` bytes in memory (all of them from 8 on): its
    // lowest bytes where the processor puts the first byte lowest (x86, ARM), its highest
    // where it puts it highest (s390x).
    static std::uint64_t leadingBytes(std::size_t count)
    {
        if (count >= 8) {
            return ~std::uint64_t{0};
        }
        const std::uint64_t low = (std::uint64_t{1} << (8 * count)) - 1;
        return std::endian::native == std::endian::little ? low
                                                          : ~(~std::uint64_t{0} >> (8 * count));
    }
    // The command of a line not seen before, kept in `known`; of one too long to keep. Both
    // raise runtime::Exception naming the line that is no command.
    const TurtleCommand &learn(Known &known, Key key, std::string_view line);
    const TurtleCommand &readLongLine(std::string_view line);
    TurtleCommand read(std::string_view line) const;

    ProtocolLines lines_;
    char32_t separator_;
    std::array<Known, 256> known_;
    TurtleCommand longLine_{TurtleCommand::Kind::Forward, 0};
};

} // namespace drawing
