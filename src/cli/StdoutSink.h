#pragma once

#include "runtime/LineSink.h"

#include <string>

// Writes protocol lines to a file descriptor, each ended by a line feed, through one large
// buffer, so that memory stays the same at any depth.
class StdoutSink : public runtime::LineSink
{
public:
    explicit StdoutSink(int descriptor);

    void add(const QString &line) override;

    // Writes out what the buffer holds; raises runtime::Exception when the system refuses.
    void flush();

private:
    static constexpr std::size_t kBufferSize = 1 << 20;

    int descriptor_;
    std::string buffer_;
};
