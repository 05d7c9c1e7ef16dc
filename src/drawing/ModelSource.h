// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/PictureSource.h"

namespace drawing {

class ProtocolModel;

// The picture of the protocol that a model holds in memory, as the drawing window shows it:
// its segments are the moves the tool's reader and turtle make on the same text, handed over
// as the tool keeps them for its second pass, so the picture is the tool's. The model keeps
// the lines drawn, not the walks back.
class ModelSource final : public PictureSource
{
public:
    // `model` must outlive the source.
    explicit ModelSource(const ProtocolModel &model) : model_(model) {}

    // Raises runtime::Exception with the model's error: the tool refuses the same line with
    // the same words. A writer that shows the walks back (an animation) is no writer for it.
    const DrawingBounds &measure(const PictureWriter &writer) override;
    void replay(MoveSink &sink) override;
    bool isBackAtStart() const override;

private:
    const ProtocolModel &model_;
};

} // namespace drawing
