// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Turtle.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads a protocol from a file descriptor or a text in memory once, line by line, and leads a
// turtle along it. Lines end with LF or CR LF. Memory stays bounded whatever comes: a line longer
// than any protocol line is refused as soon as it is too long. Why it is not a plain getline loop:
// reading back a protocol is held to 3 times what `wc -l` takes on it (`make bench`, svg-bench,
// which fails above that). A number conversion per line alone costs more than that, and so
// does a plain line loop with a small table of line texts, so a line's command is formed once
// and found again by the line's bytes, and a short line's end is found in one word of the
// buffer.
class ProtocolReader
{
public:
    // Longer than any line the protocol writer writes (13 characters).
    static constexpr std::size_t kLongestLine = 255;

    // Raises runtime::Exception when `descriptor` is not open. A protocol of more than
    // `longestProtocol` lines is refused as soon as the line after them begins.
    ProtocolReader(int descriptor, char32_t separator, std::uint64_t longestProtocol = UINT64_MAX);
    // Reads `text` (UTF-8), which must outlive the reader.
    ProtocolReader(QByteArrayView text, char32_t separator,
                   std::uint64_t longestProtocol = UINT64_MAX);

    // Raises runtime::Exception when the input cannot be read, or naming the line that is no
    // turtle command.
    void lead(Turtle &turtle);

private:
    // A line seen before, with what it tells the turtle. A protocol has few different lines,
    // so each is read as a number once.
    struct Command
    {
        std::array<std::uint64_t, 2> key{0, 0};
        std::uint8_t size = 0;
        bool used = false;
        bool moves = false;    // a move of some length
        bool wholeTurn = true; // a turn by whole degrees, or none
        std::int32_t wholeDegrees = 0;
        long double move = 0;
        long double turn = 0;
    };

    bool fill();
    bool takeShortLine(Turtle &turtle);
    // `padded`: whether at least 16 bytes can be read from the line's start.
    void takeLine(Turtle &turtle, std::string_view line, bool padded);
    static void checkLength(std::string_view line, std::uint64_t number);

    // A turn by 0 and a move by 0 change nothing: a command does both, which spares a branch
    // that the protocol's alternation of moves and turns would often mispredict.
    static void follow(Turtle &turtle, const Command &command)
    {
        if (command.wholeTurn) {
            turtle.turnWhole(command.wholeDegrees);
        } else {
            turtle.turn(command.turn);
        }
        if (command.moves) {
            turtle.move(command.move);
        }
    }
    const Command &lookUp(const std::array<std::uint64_t, 2> &key, std::string_view line);
    Command read(std::string_view line) const;
    static Command moving(long double distance);
    static Command turning(long double degrees);
    [[noreturn]] static void refuse(std::string_view line, std::uint64_t number);

    void countLine()
    {
        if (++lineNumber_ > longestProtocol_) {
            refuseLength();
        }
    }
    [[noreturn]] void refuseLength() const;

    int descriptor_;      // -1 for a text in memory
    QByteArrayView text_; // what is left of it
    char32_t separator_;
    std::uint64_t longestProtocol_;
    std::vector<char> buffer_; // what was read, and room for loading a short line's bytes whole
    std::size_t begin_ = 0;    // the unread part of the buffer
    std::size_t end_ = 0;
    std::string partial_; // a line that began in an earlier read
    std::uint64_t lineNumber_ = 0;
    std::array<Command, 256> commands_;
};
