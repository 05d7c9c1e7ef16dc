// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/PictureWriter.h"
#include "drawing/SvgCanvas.h"

#include <optional>
#include <string>

namespace drawing {

class ByteSink;

// The turtle's way drawn as it walks it, for a browser: every move in protocol order, walks
// back included, revealed at an even pace over the given seconds; the last frame is the
// still picture.
class SvgAnimation final : public PictureWriter
{
public:
    // Protocols up to this many lines can be animated: the path of every move stays under a
    // megabyte, which a browser draws smoothly, and a tree of depth 12 fits.
    static constexpr int kLongestProtocol = 20000;

    SvgAnimation(ByteSink &output, double seconds) : output_(output), seconds_(seconds) {}

    bool showsWalksBack() const override { return true; }
    std::uint64_t longestProtocol() const override { return kLongestProtocol; }

    void begin(const DrawingBounds &bounds) override;
    // Every move alike: an animation draws all levels in one colour.
    void moved(const Point &from, const Point &to, bool walksBack, int level) override;
    // Writes the picture.
    void finish() override;

private:
    ByteSink &output_;
    std::optional<SvgCanvas> canvas_;
    double seconds_;
    std::string path_ = "M0 0";
    Real length_ = 0; // of the path so far, in the picture's units
};

} // namespace drawing
