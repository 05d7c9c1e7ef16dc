// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/MoveSink.h"
#include "drawing/SvgCanvas.h"

#include <cstdint>
#include <vector>

namespace drawing {

// The moves of a protocol read once, kept on disk until the picture, which needs its bounds
// first, can take them, in a file without a name that disappears on every path, even a
// crash. It grows with the input: 17 or 34 bytes a kept move, 21 or 42 with its level.
class SegmentFile : public MoveSink
{
public:
    // `keepsWalksBack`: whether moves that walk back are kept too (an animation shows them);
    // `keepsLevels`: whether the moves' levels are kept (else they come back as 0).
    SegmentFile(bool keepsWalksBack, bool keepsLevels);
    ~SegmentFile() override;
    SegmentFile(const SegmentFile &) = delete;
    SegmentFile &operator=(const SegmentFile &) = delete;

    void moved(const Point &from, const Point &to, bool walksBack, int level) override;

    // A point as the file keeps it: as the picture keeps it (SvgCanvas::Place).
    static Point kept(const Point &point)
    {
        const SvgCanvas::Place place = SvgCanvas::placeOf(point);
        return {Real::fromDouble(place.x), Real::fromDouble(place.y)};
    }

    // Hands every kept move to `sink`, in order. Raises runtime::Exception when the file
    // cannot be written or read.
    void replay(MoveSink &sink);

private:
    // A record is a point and what leads there, unpadded: x and y, then the kind, then the
    // level when levels are kept.
    enum class Kind : char
    {
        Forward,
        WalkBack,
        Start
    };
    static constexpr std::size_t kRecordSize = 2 * sizeof(double) + 1;
    static constexpr std::size_t kLevelledRecordSize = kRecordSize + sizeof(std::int32_t);
    static constexpr std::size_t kBufferRecords = 4096;

    // Each for records of `kSize` bytes, so that a record of either size costs what one of a
    // single size would: a long protocol's moves are millions.
    template <std::size_t kSize>
    void keep(const Point &from, const Point &to, Kind kind, int level);
    template <std::size_t kSize> void append(const Point &point, Kind kind, int level);
    template <std::size_t kSize> void replayRecords(MoveSink &sink);
    void flush();

    bool keepsWalksBack_;
    bool keepsLevels_;
    int descriptor_ = -1;
    std::vector<char> buffer_;
    bool hasEnd_ = false; // whether a point was kept, and where the last one is
    SvgCanvas::Place end_;
};

} // namespace drawing
