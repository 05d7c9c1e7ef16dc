// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ModelSource.h"

#include "drawing/PictureWriter.h"
#include "drawing/ProtocolModel.h"
#include "drawing/SegmentFile.h"

#include "runtime/Exception.h"

#include <stdexcept>

namespace drawing {

const DrawingBounds &ModelSource::measure(const PictureWriter &writer)
{
    if (writer.showsWalksBack()) {
        throw std::logic_error("a protocol's model keeps no walks back");
    }
    if (!model_.error().isEmpty()) {
        throw runtime::Exception(model_.error());
    }
    if (deepestLevel_ == kEveryLevel) {
        return model_.bounds();
    }
    // Both ends: a segment of a protocol written by hand may begin where only a deeper one
    // led.
    shownBounds_.emplace();
    for (const ProtocolModel::Segment &segment : model_.segments()) {
        if (segment.level <= deepestLevel_) {
            shownBounds_->moved(segment.from, segment.from, false, segment.level);
            shownBounds_->moved(segment.from, segment.to, false, segment.level);
        }
    }
    return *shownBounds_;
}

void ModelSource::replay(MoveSink &sink)
{
    // As the tool's second pass hands over the moves of its file.
    for (const ProtocolModel::Segment &segment : model_.segments()) {
        if (segment.level <= deepestLevel_) {
            sink.moved(SegmentFile::kept(segment.from), SegmentFile::kept(segment.to), false,
                       segment.level);
        }
    }
}

bool ModelSource::isBackAtStart() const
{
    return model_.lines().empty() || model_.bounds().isAtStart(model_.lines().back().position);
}

} // namespace drawing
