// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PngPicture.h"

#include "drawing/ByteSink.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace app {

namespace {

// The width of the SVG picture as shown.
constexpr int kPictureWidth = 800;

} // namespace

void PngPicture::begin(const drawing::DrawingBounds &bounds)
{
    const auto width = static_cast<double>(bounds.high().x - bounds.low().x);
    const auto height = static_cast<double>(bounds.high().y - bounds.low().y);
    // The height follows the drawing's proportions within limits: bounds 100 wide and 30 high give
    // 0.3, so 800 by 240 pixels. A flat drawing still gets 200 rows, a tall one at most 1600.
    // Bounds of no width would divide by zero and get a square instead.
    const double aspect = std::clamp(width > 0 ? height / width : 1.0, 0.25, 2.0);
    size_ = QSize(kPictureWidth, static_cast<int>(kPictureWidth * aspect));
    fit_ = DrawingFit(bounds, size_);
}

void PngPicture::moved(const drawing::Point &from, const drawing::Point &to, bool walksBack,
                       int level)
{
    if (walksBack) {
        return;
    }
    const QLineF line(fit_.place(from), fit_.place(to));
    // Without a level style the level is ignored and every line goes into one list, so only one of
    // the two stores is ever filled, and finish() can paint both.
    if (!levels_.any()) {
        lines_.append(line);
        return;
    }
    // A negative level counts as level 0. The lists grow on demand: a first line at level 3 makes
    // four, of which 0 to 2 stay empty until lines for them come.
    const auto index = static_cast<std::size_t>(std::max(level, 0));
    if (index >= levelLines_.size()) {
        levelLines_.resize(index + 1);
    }
    levelLines_[index].append(line);
}

void PngPicture::finish()
{
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The painter lives only in this block, so that it has let go of the image before the
        // image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(DrawingFit::pen(Qt::black));
        painter.drawLines(lines_);
        paintLevels(painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    output_.write(bytes);
}

void PngPicture::paintLevels(QPainter &painter) const
{
    using drawing::LevelLooks;
    for (std::size_t index = 0; index < levelLines_.size(); ++index) {
        const int level = static_cast<int>(index);
        const drawing::Colour colour =
            levels_.colours ? LevelLooks::colourOf(level) : drawing::Colour{};
        // Colours and widths are switched on separately; with widths off, the factor 1 leaves
        // kLineWidth as it is.
        const double width = levels_.widths ? LevelLooks::widthOf(level) : 1;
        painter.setPen(DrawingFit::pen(QColor(colour.red, colour.green, colour.blue),
                                       DrawingFit::kLineWidth * width));
        painter.drawLines(levelLines_[index]);
    }
}

} // namespace app
