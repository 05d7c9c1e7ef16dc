// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoveSink.h"
#include "SvgCanvas.h"

#include <string>

class ByteSink;

// The still picture of the turtle's way, written as the moves arrive: each line once (a
// walk back is not drawn again), a line shorter than the picture's resolution not at all,
// in short paths, which every renderer takes however large the picture.
class SvgPicture final : public MoveSink
{
public:
    SvgPicture(ByteSink &output, const DrawingBounds &bounds);

    void moved(const Point &from, const Point &to, bool walksBack) override;
    // Ends the picture.
    void finish();

private:
    void endPath();

    ByteSink &output_;
    SvgCanvas canvas_;
    std::string path_;    // the data of the path being written
    Point end_;           // where the path ends
    std::string endText_; // that point as written
    std::string fromText_;
    std::string toText_;
};
