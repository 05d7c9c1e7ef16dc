// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"
#include "drawing/PictureSource.h"
#include "drawing/SegmentFile.h"

#include <optional>

namespace drawing {

// The picture of a protocol read from a file descriptor, such as a pipe, in bounded memory:
// the protocol is read once, and its moves are kept on disk for the second pass.
class ProtocolInput final : public PictureSource
{
public:
    ProtocolInput(int descriptor, char32_t separator)
        : descriptor_(descriptor), separator_(separator)
    {}

    // Raises runtime::Exception when the input cannot be read, naming the line that is no
    // turtle command, when the protocol is longer than the writer takes, or when the file for
    // the moves cannot be made or written.
    const DrawingBounds &measure(const PictureWriter &writer) override;
    void replay(MoveSink &sink) override { kept_->replay(sink); }
    bool isBackAtStart() const override { return backAtStart_; }

private:
    int descriptor_;
    char32_t separator_;
    std::optional<SegmentFile> kept_;
    std::optional<DrawingBounds> bounds_;
    bool backAtStart_ = true;
};

} // namespace drawing
