// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/MoveSink.h"

#include <cstdint>

namespace drawing {

class DrawingBounds;

// Writes a picture of the turtle's way in one format, as the moves arrive: first the bounds
// of the whole way (a picture starts with its size), then every move in order, then the end.
class PictureWriter : public MoveSink
{
public:
    // Whether the picture shows the walks back too (an animation does): otherwise they need
    // not be kept for it.
    virtual bool showsWalksBack() const { return false; }
    // Whether the picture tells the levels of the moves apart: otherwise they need not be
    // kept for it.
    virtual bool showsLevels() const { return false; }
    // The most lines a protocol may have for this picture.
    virtual std::uint64_t longestProtocol() const { return UINT64_MAX; }

    virtual void begin(const DrawingBounds &bounds) = 0;
    // Raises runtime::Exception when the picture cannot be written.
    virtual void finish() = 0;
};

} // namespace drawing
