// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolInput.h"

#include "drawing/CallDepth.h"
#include "drawing/PictureWriter.h"
#include "drawing/ProtocolReader.h"
#include "drawing/Turtle.h"

namespace drawing {

const DrawingBounds &ProtocolInput::measure(const PictureWriter &writer)
{
    ProtocolReader reader(descriptor_, separator_, writer.longestProtocol());
    kept_.emplace(writer.showsWalksBack(), writer.showsLevels());
    bounds_.emplace(&*kept_);
    Turtle turtle(*bounds_);
    if (writer.showsLevels()) {
        CallDepth depth;
        while (const TurtleCommand *command = reader.next()) {
            turtle.follow(*command, depth.follow(command->kind()).level);
        }
    } else {
        // Counting the calls would cost the reading back of a long protocol a sixth of its
        // time, which `make bench` holds.
        while (const TurtleCommand *command = reader.next()) {
            turtle.follow(*command, 0);
        }
    }
    backAtStart_ = bounds_->isAtStart(turtle.position());
    return *bounds_;
}

} // namespace drawing
