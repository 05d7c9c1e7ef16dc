// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StdoutSink.h"

#include "cli/CliMessages.h"

#include "runtime/Exception.h"
#include "runtime/FileDescriptor.h"

namespace cli {

StdoutSink::StdoutSink(int descriptor) : descriptor_(descriptor)
{
    // Room for a full buffer and one more repeat of up to its size, so no copy moves it.
    buffer_.reserve(2 * kBufferSize);
}

void StdoutSink::add(const runtime::ProtocolLine &line)
{
    buffer_.append(line.utf8.constData(), static_cast<std::size_t>(line.utf8.size()));
    buffer_ += '\n';
    flushWhenFull();
}

void StdoutSink::write(QByteArrayView bytes)
{
    buffer_.append(bytes.data(), static_cast<std::size_t>(bytes.size()));
    flushWhenFull();
}

bool StdoutSink::repeat(std::uint64_t from, std::uint64_t to)
{
    const std::size_t size = to - from;
    if (from < written_ || size > kBufferSize) {
        return false;
    }
    buffer_.append(buffer_, from - written_, size);
    flushWhenFull();
    return true;
}

void StdoutSink::flushWhenFull()
{
    if (buffer_.size() < kBufferSize) {
        return;
    }
    // The start of a line waits in the buffer for its end; a buffer without any line end
    // has no line to keep whole.
    const std::size_t lastEnd = buffer_.rfind('\n');
    writeOutOrFail(lastEnd == std::string::npos ? buffer_.size() : lastEnd + 1);
}

void StdoutSink::flush()
{
    writeOutOrFail(buffer_.size());
}

bool StdoutSink::tryFlush()
{
    return writeOut(buffer_.size());
}

void StdoutSink::writeOutOrFail(std::size_t size)
{
    if (!writeOut(size)) {
        throw runtime::Exception(cli::messageText(cli::Msg::WriteFailed));
    }
}

bool StdoutSink::writeOut(std::size_t size)
{
    const std::size_t done = runtime::writeAll(descriptor_, buffer_.data(), size);
    written_ += done;
    if (done < size) {
        buffer_.clear();
        return false;
    }
    buffer_.erase(0, size);
    return true;
}

} // namespace cli
