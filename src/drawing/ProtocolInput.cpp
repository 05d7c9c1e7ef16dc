// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolInput.h"

#include "drawing/PictureWriter.h"
#include "drawing/ProtocolReader.h"
#include "drawing/Turtle.h"

namespace drawing {

const DrawingBounds &ProtocolInput::measure(const PictureWriter &writer)
{
    ProtocolReader reader(descriptor_, separator_, writer.longestProtocol());
    kept_.emplace(writer.showsWalksBack());
    bounds_.emplace(&*kept_);
    Turtle turtle(*bounds_);
    while (const TurtleCommand *command = reader.next()) {
        turtle.follow(*command);
    }
    backAtStart_ = bounds_->isAtStart(turtle.position());
    return *bounds_;
}

} // namespace drawing
