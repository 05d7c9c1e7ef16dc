// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurtleDrawing.h"

#include "DrawingBounds.h"
#include "DrawingMessages.h"
#include "ProtocolReader.h"
#include "SegmentFile.h"
#include "SvgAnimation.h"
#include "SvgPicture.h"
#include "TreeWalk.h"
#include "Turtle.h"

#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"

// The second pass writes the still picture or the animation.
template <typename Pass>
void TurtleDrawing::drawSecondPass(const DrawingBounds &bounds, const Pass &pass)
{
    // Each branch hands pass a writer of its own type, hence the template; bounds must already
    // cover the whole drawing, as the writer gets it before the first move.
    if (animationSeconds_) {
        SvgAnimation animation(output_, bounds, *animationSeconds_);
        pass(animation);
        animation.finish();
    } else {
        SvgPicture picture(output_, bounds);
        pass(picture);
        // Has to follow the last move: lines still held in an open path and the closing tags are
        // written here.
        picture.finish();
    }
}

void TurtleDrawing::drawTree(std::int32_t depth, runtime::Extended length, runtime::Extended factor,
                             char32_t separator)
{
    if (animationSeconds_ &&
        runtime::ProtocolWriter::lineCount(depth) > SvgAnimation::kLongestProtocol) {
        throw runtime::Exception(drawing::formatMessage(
            drawing::Msg::AnimationTooLong, {QString::number(SvgAnimation::kLongestProtocol)}));
    }
    TreeWalk walk(depth, length, factor, separator);
    DrawingBounds bounds;
    walk.lead(bounds);
    backAtStart_ = true; // a tree's way ends where it began

    // The same walk leads both passes, so the second reuses the level moves the first one formed.
    drawSecondPass(bounds, [&walk](auto &sink) { walk.lead(sink); });
}

void TurtleDrawing::drawInput(int descriptor, char32_t separator)
{
    ProtocolReader reader(descriptor, separator, longestProtocol());
    drawRead(reader);
}

void TurtleDrawing::drawText(QByteArrayView text, char32_t separator)
{
    ProtocolReader reader(text, separator, longestProtocol());
    drawRead(reader);
}

std::uint64_t TurtleDrawing::longestProtocol() const
{
    // A still picture sets no limit of its own: the largest 64-bit number stands for none.
    return animationSeconds_ ? SvgAnimation::kLongestProtocol : UINT64_MAX;
}

void TurtleDrawing::drawRead(ProtocolReader &reader)
{
    // The reader is led once only: kept is filled through bounds on the way and replayed for the
    // second pass. It is declared first because bounds is given its address.
    SegmentFile kept(animationSeconds_.has_value());
    DrawingBounds bounds(&kept);
    Turtle measuring(bounds);
    reader.lead(measuring);
    backAtStart_ = bounds.isAtStart(measuring.position());

    drawSecondPass(bounds, [&kept](MoveSink &sink) { kept.replay(sink); });
}
