// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolLines.h"

#include "drawing/DrawingMessages.h"
#include "drawing/TurtleCommand.h"

#include "runtime/CodePoints.h"
#include "runtime/Exception.h"
#include "runtime/FileDescriptor.h"

#include <QString>

#include <algorithm>
#include <fcntl.h>

namespace drawing {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

} // namespace

ProtocolLines::ProtocolLines(int descriptor, std::uint64_t longestProtocol)
    : descriptor_(descriptor), longestProtocol_(longestProtocol), buffer_(kBufferSize + kReadable)
{
    if (::fcntl(descriptor_, F_GETFL) < 0) {
        throw runtime::Exception(messageText(Msg::ReadFailed)); // no input at all
    }
    // A pipe as large as the buffer wakes the reader and the writer up less often; where the
    // system does not allow it, the pipe stays as it is.
    ::fcntl(descriptor_, F_SETPIPE_SZ, static_cast<int>(kBufferSize));
}

// A text smaller than the buffer takes a buffer of its own size.
ProtocolLines::ProtocolLines(QByteArrayView text, std::uint64_t longestProtocol)
    : descriptor_(-1), text_(text), longestProtocol_(longestProtocol),
      buffer_(std::min(kBufferSize, static_cast<std::size_t>(text.size())) + kReadable)
{}

// A line that is not short, that began in an earlier read, or the last one.
std::string_view ProtocolLines::takeLine()
{
    joinedSize_ = 0;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            // The last line, without a line end.
            return joinedSize_ > 0 ? handOut({joined_.data(), joinedSize_}) : std::string_view();
        }
        const char *const data = buffer_.data();
        const void *found = std::memchr(data + begin_, '\n', end_ - begin_);
        if (found == nullptr) {
            if (joinedSize_ == 0 && number_ == longestProtocol_) {
                refuseLength();
            }
            join({data + begin_, end_ - begin_});
            begin_ = end_;
            checkLength({joined_.data(), joinedSize_}, number_ + 1);
            continue;
        }
        const auto newline = static_cast<std::size_t>(static_cast<const char *>(found) - data);
        const std::string_view piece(data + begin_, newline - begin_);
        begin_ = newline + 1;
        if (joinedSize_ == 0) {
            return handOut(piece);
        }
        join(piece);
        return handOut({joined_.data(), joinedSize_});
    }
}

std::string_view ProtocolLines::handOut(std::string_view line)
{
    countLine();
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    checkLength(line, number_);
    return line;
}

void ProtocolLines::join(std::string_view piece)
{
    const std::size_t size = joinedSize_ + piece.size();
    if (joined_.size() < size + kReadable) {
        joined_.resize(size + kReadable);
    }
    std::memcpy(joined_.data() + joinedSize_, piece.data(), piece.size());
    joinedSize_ = size;
}

bool ProtocolLines::fill()
{
    begin_ = 0;
    end_ = 0;
    if (ended_) {
        return false;
    }
    if (descriptor_ < 0) {
        end_ = std::min(buffer_.size() - kReadable, static_cast<std::size_t>(text_.size()));
        if (end_ > 0) {
            std::memcpy(buffer_.data(), text_.data(), end_);
            text_ = text_.sliced(static_cast<qsizetype>(end_));
        }
    } else {
        const ssize_t got = runtime::readSome(descriptor_, buffer_.data(), kBufferSize);
        if (got < 0) {
            throw runtime::Exception(messageText(Msg::ReadFailed));
        }
        end_ = static_cast<std::size_t>(got);
    }
    ended_ = end_ == 0;
    return !ended_;
}

// The one rule for a line that is too long. A CR at the end of a line that is not whole yet
// may still be the first half of its line end.
void ProtocolLines::checkLength(std::string_view line, std::uint64_t number) const
{
    if (line.size() <= kLongestLine) {
        return;
    }
    std::string_view content = line;
    if (content.back() == '\r') {
        content.remove_suffix(1);
    }
    const auto characters =
        static_cast<std::size_t>(std::count_if(content.begin(), content.end(), [](char byte) {
            return !runtime::isContinuationByte(byte);
        }));
    if (characters > kLongestLine || content.size() > kLongestLineBytes) {
        throw runtime::Exception(TurtleCommand::refusal(line, number));
    }
}

void ProtocolLines::refuseLength() const
{
    throw runtime::Exception(
        formatMessage(Msg::AnimationTooLong, {QString::number(longestProtocol_)}));
}

} // namespace drawing
