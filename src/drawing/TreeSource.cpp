// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TreeSource.h"

#include "drawing/DrawingMessages.h"
#include "drawing/PictureWriter.h"

#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"

namespace drawing {

const DrawingBounds &TreeSource::measure(const PictureWriter &writer)
{
    // The line count follows from the depth alone, so a tree too long for the writer is refused
    // before its first move.
    if (runtime::ProtocolWriter::lineCount(depth_) > writer.longestProtocol()) {
        throw runtime::Exception(
            formatMessage(Msg::AnimationTooLong, {QString::number(writer.longestProtocol())}));
    }
    // The moves formed for each level stay in walk_, so replay() need not form them again.
    walk_.lead(bounds_);
    return bounds_;
}

} // namespace drawing
