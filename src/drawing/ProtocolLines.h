// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace drawing {

// A protocol cut into its lines, from a file descriptor or from a text in memory (UTF-8),
// once. A line ends with LF or CR LF, the last one perhaps with nothing; it is handed out
// without its end. Memory stays bounded whatever comes: a line longer than any protocol line
// is refused as soon as it is too long, and a protocol longer than its limit as soon as the
// line after the limit begins.
class ProtocolLines
{
public:
    // Longer than any line the protocol writer writes (13 characters): a line of more
    // characters, or of more bytes than they can take in UTF-8, is refused.
    static constexpr std::size_t kLongestLine = 255;
    static constexpr std::size_t kLongestLineBytes = 4 * kLongestLine;
    // Every line handed out can be read this many bytes from its start, whatever its length
    // (the bytes after its end are any), so that a short line can be loaded in whole words.
    static constexpr std::size_t kReadable = 16;

    // Raises runtime::Exception when `descriptor` is not open.
    explicit ProtocolLines(int descriptor, std::uint64_t longestProtocol = UINT64_MAX);
    // `text` must outlive the lines.
    explicit ProtocolLines(QByteArrayView text, std::uint64_t longestProtocol = UINT64_MAX);

    // The next line, valid until the next call; after the last, a view without data (an
    // empty line has data). Raises runtime::Exception when the input cannot be read, naming a
    // line that is too long, or when the protocol is longer than its limit. The line comes
    // back by value: a deep protocol has millions of lines, and one kept in memory between
    // the calls would cost each of them a store and a load.
    std::string_view next()
    {
        const std::string_view line = takeShortLine();
        return line.data() != nullptr ? line : takeLine();
    }

    // The number of the line handed out last, counted from 1.
    std::uint64_t number() const { return number_; }

private:
    std::string_view takeShortLine();
    std::string_view takeLine();
    bool fill();
    std::string_view handOut(std::string_view line);
    void join(std::string_view piece);
    void checkLength(std::string_view line, std::uint64_t number) const;
    void countLine()
    {
        if (++number_ > longestProtocol_) {
            refuseLength();
        }
    }
    [[noreturn]] void refuseLength() const;

    int descriptor_;      // -1 for a text in memory
    QByteArrayView text_; // what is left of it
    std::uint64_t longestProtocol_;
    std::vector<char> buffer_; // what was read, and kReadable bytes more
    std::size_t begin_ = 0;    // the unread part of the buffer
    std::size_t end_ = 0;
    bool ended_ = false; // the input has ended: nothing is read again, not even from a terminal
    std::vector<char> joined_; // a line that began in an earlier read, and kReadable bytes more
    std::size_t joinedSize_ = 0;
    std::uint64_t number_ = 0;
};

// Most lines of a protocol are short ("VW 8", "DL 45"). One whose line end lies within the
// first nine bytes is found in a word of the buffer, without a search: a deep protocol has
// millions of lines, and `make bench` holds the speed of reading one back (see the README).
inline std::string_view ProtocolLines::takeShortLine()
{
    if (begin_ >= end_) {
        return {};
    }
    const char *const start = buffer_.data() + begin_;
    std::uint64_t word = 0;
    std::memcpy(&word, start, sizeof word);
    // The first byte in memory that is a line feed, 8 when none is: each line feed is a zero
    // byte of x, flagged in its top bit.
    const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0AULL;
    std::size_t end = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // The first byte is the lowest: the borrow of a zero byte flags only higher ones
        // falsely.
        const std::uint64_t feeds = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
        end = static_cast<std::size_t>(std::countr_zero(feeds)) / 8;
    } else {
        // The first byte is the highest (s390x): every byte flagged on its own, without a
        // borrow across bytes.
        const std::uint64_t low = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t feeds = ~(((x & low) + low) | x | low);
        end = static_cast<std::size_t>(std::countl_zero(feeds)) / 8;
    }
    if (begin_ + end >= end_ || start[end] != '\n') {
        return {};
    }
    begin_ += end + 1;
    countLine();
    return {start, end > 0 && start[end - 1] == '\r' ? end - 1 : end};
}

} // namespace drawing
