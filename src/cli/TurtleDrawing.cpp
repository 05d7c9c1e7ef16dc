// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurtleDrawing.h"

#include "DrawingBounds.h"
#include "ProtocolReader.h"
#include "SegmentFile.h"
#include "SvgPicture.h"
#include "TreeWalk.h"
#include "Turtle.h"

// Makes a picture in two passes, because SvgPicture writes its opening from the finished bounds. A
// tree is computed twice, while a protocol from a descriptor is read once and its moves are kept
// for replay. An error while measuring comes before any picture output.
void TurtleDrawing::drawTree(std::int32_t depth, long double length, long double factor,
                             char32_t separator)
{
    TreeWalk walk(depth, length, factor, separator);
    DrawingBounds bounds;
    Turtle measuring(bounds);
    walk.lead(measuring);
    backAtStart_ = bounds.isAtStart(measuring.position());

    SvgPicture picture(output_, bounds);
    Turtle drawing(picture);
    walk.lead(drawing);
    picture.finish();
}

void TurtleDrawing::drawInput(int descriptor, char32_t separator)
{
    ProtocolReader reader(descriptor, separator);
    // The bounds pass each move on to this file while measuring, as a pipe cannot be read twice.
    SegmentFile kept(false);
    DrawingBounds bounds(&kept);
    Turtle measuring(bounds);
    reader.lead(measuring);
    backAtStart_ = bounds.isAtStart(measuring.position());

    SvgPicture picture(output_, bounds);
    kept.replay(picture);
    picture.finish();
}
