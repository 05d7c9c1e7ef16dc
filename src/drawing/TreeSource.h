// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"
#include "drawing/PictureSource.h"
#include "drawing/TreeWalk.h"

namespace drawing {

// The picture of a tree's protocol without the protocol: its tree walked twice.
class TreeSource final : public PictureSource
{
public:
    TreeSource(std::int32_t depth, runtime::Extended length, runtime::Extended factor,
               char32_t separator)
        : depth_(depth), walk_(depth, length, factor, separator)
    {}

    // Raises runtime::Exception when the writer takes fewer lines than the protocol has, and
    // what the walk raises.
    const DrawingBounds &measure(const PictureWriter &writer) override;
    void replay(MoveSink &sink) override { walk_.lead(sink); }
    // A tree's way ends where it began.
    bool isBackAtStart() const override { return true; }

private:
    std::int32_t depth_;
    TreeWalk walk_;
    DrawingBounds bounds_;
};

} // namespace drawing
