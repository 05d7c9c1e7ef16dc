// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ByteSink.h"

#include "runtime/LineSink.h"

#include <string>

namespace cli {

// Writes protocol lines to a file descriptor, each ended by a line feed, through one large
// buffer, so that memory stays the same at any depth. A subtree that is still in the buffer
// is repeated by copying its bytes. The system is handed whole lines, so a reader of a pipe
// never sees half a line. When a write fails, what the system took stays as it is and the
// rest of the buffer is dropped: nothing is ever taken back from a file, where others may
// have written since.
class StdoutSink : public runtime::LineSink, public drawing::ByteSink
{
public:
    explicit StdoutSink(int descriptor);

    void add(const runtime::ProtocolLine &line) override;
    std::uint64_t mark() const override { return written_ + buffer_.size(); }
    bool repeat(std::uint64_t from, std::uint64_t to) override;

    void write(QByteArrayView bytes) override;

    // Writes out what the buffer holds; raises runtime::Exception when the system refuses.
    void flush();
    // The same, for after another error: false when the system refuses.
    bool tryFlush();

private:
    static constexpr std::size_t kBufferSize = 1 << 20;

    void flushWhenFull();
    // Writes out the first `size` bytes of the buffer, however many calls the system needs;
    // false when it refuses.
    bool writeOut(std::size_t size);
    void writeOutOrFail(std::size_t size);

    int descriptor_;
    std::string buffer_;
    std::uint64_t written_ = 0; // bytes already handed to the system
};

} // namespace cli
