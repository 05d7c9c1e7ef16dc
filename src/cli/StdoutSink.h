// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/LineSink.h"

#include <string>

// Writes protocol lines to a file descriptor, each ended by a line feed, through one large
// buffer, so that memory stays the same at any depth. A subtree that is still in the buffer
// is repeated by copying its bytes. The system gets whole lines only: a reader of a pipe
// never sees half a line, and when a file can take no more it is cut back to its last whole
// line before the error is told.
class StdoutSink : public runtime::LineSink
{
public:
    explicit StdoutSink(int descriptor);

    void add(const runtime::ProtocolLine &line) override;
    std::uint64_t mark() const override { return written_ + buffer_.size(); }
    bool repeat(std::uint64_t from, std::uint64_t to) override;

    void write(QByteArrayView bytes);

    // Writes out what the buffer holds; raises runtime::Exception when the system refuses.
    void flush();
    // Drops what the buffer holds without writing it: what an error left incomplete.
    void discard() { buffer_.clear(); }

private:
    static constexpr std::size_t kBufferSize = 1 << 20;

    void flushWhenFull();
    // Writes out the first `size` bytes of the buffer, however many calls the system needs.
    void writeOut(std::size_t size);
    // After `done` bytes of the buffer went out and the system refused more: a regular file
    // loses the start of a line that those bytes end with.
    void cutToWholeLines(std::size_t done) const;

    int descriptor_;
    std::string buffer_;
    std::uint64_t written_ = 0; // bytes already handed to the system
};
