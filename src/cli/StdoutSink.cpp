#include "StdoutSink.h"

#include "runtime/Exception.h"

#include <cerrno>
#include <unistd.h>

StdoutSink::StdoutSink(int descriptor) : descriptor_(descriptor)
{
    buffer_.reserve(kBufferSize);
}

void StdoutSink::add(const QString &line)
{
    buffer_ += line.toStdString();
    buffer_ += '\n';
    if (buffer_.size() >= kBufferSize) {
        flush();
    }
}

void StdoutSink::flush()
{
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t result =
            ::write(descriptor_, buffer_.data() + written, buffer_.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            buffer_.clear();
            throw runtime::Exception(runtime::Msg::CliWriteFailed);
        }
        written += static_cast<std::size_t>(result);
    }
    buffer_.clear();
}
