// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoveSink.h"
#include "SvgCanvas.h"

#include <string>

class ByteSink;

// The turtle's way drawn as it walks it, for a browser: every move in protocol order, walks
// back included, revealed at an even pace over the given seconds; the last frame is the
// still picture.
class SvgAnimation : public MoveSink
{
public:
    // Protocols up to this many lines can be animated: the path of every move stays under a
    // megabyte, which a browser draws smoothly, and a tree of depth 12 fits.
    static constexpr int kLongestProtocol = 20000;

    SvgAnimation(ByteSink &output, const DrawingBounds &bounds, double seconds);

    void moved(const Point &from, const Point &to, bool walksBack) override;
    // Writes the picture.
    void finish();

private:
    ByteSink &output_;
    SvgCanvas canvas_;
    double seconds_;
    std::string path_;
    long double length_ = 0; // of the path so far, in the picture's units
};
