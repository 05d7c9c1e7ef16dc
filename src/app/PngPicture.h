// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingFit.h"

#include "drawing/LevelLooks.h"
#include "drawing/PictureWriter.h"

#include <QLineF>
#include <QList>
#include <QSize>

#include <vector>

class QPainter;

namespace drawing {
class ByteSink;
}

namespace app {

// The drawing as a PNG picture: black lines on white, as wide as the SVG picture is shown
// and as high as the drawing needs, within limits, fitted as the view fits it. With a level
// style each level in its look (LevelLooks), as in the SVG picture, the deeper levels over
// the others.
class PngPicture final : public drawing::PictureWriter
{
public:
    explicit PngPicture(drawing::ByteSink &output, drawing::LevelStyle levels = {})
        : output_(output), levels_(levels)
    {}

    bool showsLevels() const override { return levels_.any(); }

    void begin(const drawing::DrawingBounds &bounds) override;
    void moved(const drawing::Point &from, const drawing::Point &to, bool walksBack,
               int level) override;
    void finish() override;

private:
    void paintLevels(QPainter &painter) const;

    drawing::ByteSink &output_;
    drawing::LevelStyle levels_;
    QSize size_;
    DrawingFit fit_;
    QList<QLineF> lines_;
    std::vector<QList<QLineF>> levelLines_; // with a level style, each level's lines
};

} // namespace app
