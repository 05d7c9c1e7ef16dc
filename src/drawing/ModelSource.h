// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"
#include "drawing/PictureSource.h"

#include <limits>
#include <optional>

namespace drawing {

class ProtocolModel;

// The picture of the protocol that a model holds in memory, as the drawing window shows it:
// its segments are the moves the tool's reader and turtle make on the same text, handed over
// as the tool keeps them for its second pass, with their levels, so the picture is the
// tool's. The model keeps the lines drawn, not the walks back.
class ModelSource final : public PictureSource
{
public:
    static constexpr int kEveryLevel = std::numeric_limits<int>::max();

    // `model` must outlive the source. With `deepestLevel` below kEveryLevel, the picture
    // shows only the segments of the levels up to it (those drawn outside every call too),
    // in a frame that fits them: of a tree's protocol, the picture of the tree that deep.
    explicit ModelSource(const ProtocolModel &model, int deepestLevel = kEveryLevel)
        : model_(model), deepestLevel_(deepestLevel)
    {}

    // Raises runtime::Exception with the model's error: the tool refuses the same line with
    // the same words. A writer that shows the walks back (an animation) is no writer for it.
    const DrawingBounds &measure(const PictureWriter &writer) override;
    void replay(MoveSink &sink) override;
    // Whether the whole protocol brings the turtle home.
    bool isBackAtStart() const override;

private:
    const ProtocolModel &model_;
    int deepestLevel_;
    std::optional<DrawingBounds> shownBounds_; // of the levels shown, when not all are
};

} // namespace drawing
