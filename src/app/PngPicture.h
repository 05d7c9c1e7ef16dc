// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingFit.h"

#include "drawing/PictureWriter.h"

#include <QLineF>
#include <QList>
#include <QSize>

namespace drawing {
class ByteSink;
}

namespace app {

// The drawing as a PNG picture: black lines on white, as wide as the SVG picture is shown
// and as high as the drawing needs, within limits, fitted as the view fits it.
class PngPicture final : public drawing::PictureWriter
{
public:
    explicit PngPicture(drawing::ByteSink &output) : output_(output) {}

    void begin(const drawing::DrawingBounds &bounds) override;
    void moved(const drawing::Point &from, const drawing::Point &to, bool walksBack,
               int level) override;
    void finish() override;

private:
    drawing::ByteSink &output_;
    QSize size_;
    DrawingFit fit_;
    QList<QLineF> lines_;
};

} // namespace app
