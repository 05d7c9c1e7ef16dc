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
// crash. It grows with the input: 17 or 34 bytes a kept move.
class SegmentFile : public MoveSink
{
public:
    // `keepsWalksBack`: whether moves that walk back are kept too (an animation shows them).
    explicit SegmentFile(bool keepsWalksBack);
    ~SegmentFile() override;
    SegmentFile(const SegmentFile &) = delete;
    SegmentFile &operator=(const SegmentFile &) = delete;

    void moved(const Point &from, const Point &to, bool walksBack) override;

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
    // A record is a point and what leads there, unpadded: x and y, then the kind.
    enum class Kind : char
    {
        Forward,
        WalkBack,
        Start
    };
    static constexpr std::size_t kRecordSize = 2 * sizeof(double) + 1;
    static constexpr std::size_t kBufferRecords = 4096;

    void append(const Point &point, Kind kind);
    void flush();

    bool keepsWalksBack_;
    int descriptor_ = -1;
    std::vector<char> buffer_;
    bool hasEnd_ = false; // whether a point was kept, and where the last one is
    SvgCanvas::Place end_;
};

} // namespace drawing
