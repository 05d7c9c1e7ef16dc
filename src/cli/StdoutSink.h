// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ByteSink.h"

#include "runtime/LineSink.h"

#include <string>

// Writes protocol lines to a file descriptor, each ended by a line feed, through one large
// buffer, so that memory stays the same at any depth. A subtree that is still in the buffer
// is repeated by copying its bytes. The system gets whole lines only: a reader of a pipe
// never sees half a line, and when a file can take no more it is cut back to its last whole
// line before the error is told.
class StdoutSink : public runtime::LineSink, public ByteSink
{
public:
    explicit StdoutSink(int descriptor);

    void add(const runtime::ProtocolLine &line) override;
    std::uint64_t mark() const override { return written_ + buffer_.size(); }
    bool repeat(std::uint64_t from, std::uint64_t to) override;

    void write(QByteArrayView bytes) override;

    // Writes out what the buffer holds; raises runtime::Exception when the system refuses.
    void flush();
    // Drops what the buffer holds and takes back from a regular file all this sink wrote to
    // it: what an error left of a picture, which is whole or nothing.
    void retractAll();

private:
    static constexpr std::size_t kBufferSize = 1 << 20;

    void flushWhenFull();
    // Writes out the first `size` bytes of the buffer, however many calls the system needs.
    void writeOut(std::size_t size);
    // After `done` bytes of the buffer went out and the system refused more: a regular file
    // loses the start of a line that those bytes end with. Returns the bytes taken back.
    std::size_t cutToWholeLines(std::size_t done) const;
    // Takes the last `bytes` this sink wrote back out of a regular file, but only where they
    // are still the file's end: what others appended since, or what stood behind them in a
    // file opened for reading and writing, is never cut. The file's position moves to the new
    // end, so that what follows on the same file (a message sent there by 2>&1) comes right
    // after what stays. False when nothing was taken back.
    bool takeBack(std::uint64_t bytes) const;

    int descriptor_;
    std::string buffer_;
    std::uint64_t written_ = 0; // bytes already handed to the system
};
