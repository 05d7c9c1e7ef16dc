// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoveSink.h"

#include <cstdint>
#include <vector>

// The moves of a protocol read once, kept on disk until the picture, which needs its bounds
// first, can take them: a file without a name (O_TMPFILE, or one removed as soon as it is
// made), so it disappears on every path, even a crash. Coordinates are kept as the picture
// writes them, in double precision.
class SegmentFile : public MoveSink
{
public:
    // `keepsWalksBack`: whether moves that walk back are kept too (an animation shows them).
    explicit SegmentFile(bool keepsWalksBack);
    ~SegmentFile() override;
    SegmentFile(const SegmentFile &) = delete;
    SegmentFile &operator=(const SegmentFile &) = delete;

    void moved(const Point &from, const Point &to, bool walksBack) override;

    // Hands every kept move to `sink`, in order. Raises runtime::Exception when the file
    // cannot be written or read.
    void replay(MoveSink &sink);

private:
    struct Record
    {
        double from[2];
        double to[2];
        double walksBack; // 0 or 1, so that a record has no padding
    };
    static constexpr std::size_t kBufferRecords = 4096;

    void flush();

    bool keepsWalksBack_;
    int descriptor_ = -1;
    std::vector<Record> buffer_;
};
