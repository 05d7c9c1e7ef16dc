// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SegmentFile.h"

#include "drawing/DrawingMessages.h"

#include "runtime/Exception.h"
#include "runtime/FileDescriptor.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace drawing {

namespace {

[[noreturn]] void fail()
{
    throw runtime::Exception(messageText(Msg::TempFileFailed));
}

// Above the standard descriptors, so that a closed standard input or output never becomes
// this file.
int aboveStandardDescriptors(int descriptor)
{
    if (descriptor < 0 || descriptor > STDERR_FILENO) {
        return descriptor;
    }
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

// The directory that TMPDIR names, or /tmp. A relative one would depend on where the tool
// happens to be started, so it is refused like one that is missing.
QByteArray temporaryDirectory()
{
    const QByteArray named = qgetenv("TMPDIR");
    return named.isEmpty() ? QByteArray("/tmp") : named;
}

[[noreturn]] void failIn(const QByteArray &directory)
{
    throw runtime::Exception(formatMessage(Msg::TempDirectoryUnusable,
                                           {runtime::VisibleText(QByteArrayView(directory))}));
}

int openNamelessFile()
{
    const QByteArray directory = temporaryDirectory();
    if (!directory.startsWith('/')) {
        failIn(directory);
    }
    const int descriptor = aboveStandardDescriptors(
        ::open(directory.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (descriptor >= 0) {
        return descriptor;
    }
    // File systems without O_TMPFILE: a file of its own, removed at once.
    QByteArray name = directory + "/baumprotokoll-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0) {
        ::unlink(name.constData());
    }
    const int kept = aboveStandardDescriptors(named);
    if (kept < 0) {
        failIn(directory);
    }
    return kept;
}

} // namespace

// The file is made with O_TMPFILE, or removed as soon as it is made. Coordinates are kept as
// the picture writes them, in double precision. A move keeps only where it ends: it begins
// where the one before ended, unless moves were left out between them, and then the place it
// begins at is kept first.
SegmentFile::SegmentFile(bool keepsWalksBack, bool keepsLevels)
    : keepsWalksBack_(keepsWalksBack), keepsLevels_(keepsLevels), descriptor_(openNamelessFile())
{
    buffer_.reserve(kBufferRecords * kLevelledRecordSize);
}

SegmentFile::~SegmentFile()
{
    ::close(descriptor_);
}

void SegmentFile::moved(const Point &from, const Point &to, bool walksBack, int level)
{
    if (walksBack && !keepsWalksBack_) {
        return;
    }
    const Kind kind = walksBack ? Kind::WalkBack : Kind::Forward;
    if (keepsLevels_) {
        keep<kLevelledRecordSize>(from, to, kind, level);
    } else {
        keep<kRecordSize>(from, to, kind, level);
    }
}

template <std::size_t kSize>
void SegmentFile::keep(const Point &from, const Point &to, Kind kind, int level)
{
    if (!hasEnd_ || SvgCanvas::placeOf(from) != end_) {
        append<kSize>(from, Kind::Start, 0);
    }
    append<kSize>(to, kind, level);
}

template <std::size_t kSize> void SegmentFile::append(const Point &point, Kind kind, int level)
{
    end_ = SvgCanvas::placeOf(point);
    hasEnd_ = true;
    const double place[2] = {end_.x, end_.y};
    const std::size_t at = buffer_.size();
    buffer_.resize(at + kSize);
    std::memcpy(buffer_.data() + at, place, sizeof place);
    buffer_[at + sizeof place] = static_cast<char>(kind);
    if constexpr (kSize == kLevelledRecordSize) {
        const std::int32_t kept = level;
        std::memcpy(buffer_.data() + at + kRecordSize, &kept, sizeof kept);
    }
    if (buffer_.size() == kBufferRecords * kSize) {
        flush();
    }
}

void SegmentFile::flush()
{
    if (runtime::writeAll(descriptor_, buffer_.data(), buffer_.size()) < buffer_.size()) {
        fail();
    }
    buffer_.clear();
}

void SegmentFile::replay(MoveSink &sink)
{
    flush();
    if (::lseek(descriptor_, 0, SEEK_SET) != 0) {
        fail();
    }
    if (keepsLevels_) {
        replayRecords<kLevelledRecordSize>(sink);
    } else {
        replayRecords<kRecordSize>(sink);
    }
}

template <std::size_t kSize> void SegmentFile::replayRecords(MoveSink &sink)
{
    std::vector<char> records(kBufferRecords * kSize);
    std::size_t kept = 0; // bytes of a record begun in the last read
    Point at;
    for (;;) {
        char *const bytes = records.data();
        const ssize_t got = runtime::readSome(descriptor_, bytes + kept, records.size() - kept);
        if (got < 0) {
            fail();
        }
        if (got == 0) {
            if (kept != 0) {
                fail();
            }
            return;
        }
        const std::size_t available = kept + static_cast<std::size_t>(got);
        const std::size_t whole = available / kSize;
        for (std::size_t i = 0; i < whole; ++i) {
            const char *const record = bytes + i * kSize;
            double point[2];
            std::memcpy(point, record, sizeof point);
            const Point to{Real::fromDouble(point[0]), Real::fromDouble(point[1])};
            const auto kind = static_cast<Kind>(record[sizeof point]);
            if (kind != Kind::Start) {
                std::int32_t level = 0;
                if constexpr (kSize == kLevelledRecordSize) {
                    std::memcpy(&level, record + kRecordSize, sizeof level);
                }
                sink.moved(at, to, kind == Kind::WalkBack, level);
            }
            at = to;
        }
        kept = available % kSize;
        std::memmove(bytes, bytes + whole * kSize, kept);
    }
}

} // namespace drawing
