// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The widths of the marks at a growth of 1, in pixels, beside the tree's lines: the caret
// line's segment over them, the band of its call beneath, broader still, so that it shows
// on both sides of a call of one segment; and the turtle's length, tip to tail.
constexpr double kLineWidth = 4;
constexpr double kCallWidth = 12;
constexpr double kTurtleLength = 16;
// A click this close to a line hits it.
constexpr double kHitDistance = 5;
// A view of this many pixels square, or smaller, draws at a growth of 1: the usual window.
constexpr double kUsualSide = 500;
constexpr double kMostGrowth = 4;

// Colours that stand out in light and in dark palettes alike, and from each other.
const QColor kLineColour(230, 60, 20);
const QColor kTurtleColour(0, 150, 70);

// `part` of `colour` on `background`, as an opaque colour: a translucent pen is stroked as
// a path, several times slower than the lines of an opaque one.
QColor mixed(const QColor &colour, const QColor &background, double part)
{
    const auto mix = [part](int a, int b) {
        return static_cast<int>(std::lround(part * a + (1 - part) * b));
    };
    return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                  mix(colour.blue(), background.blue()));
}

double distanceToSegment(QPointF place, const QLineF &line)
{
    const QPointF along = line.p2() - line.p1();
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double t =
        lengthSquared > 0
            ? std::clamp(QPointF::dotProduct(place - line.p1(), along) / lengthSquared, 0.0, 1.0)
            : 0.0;
    const QPointF nearest = line.p1() + t * along;
    return std::hypot(place.x() - nearest.x(), place.y() - nearest.y());
}

// An arrow head of `length` with its tip at `tip`, pointing along `ahead` (a unit vector).
QPainterPath arrow(QPointF tip, QPointF ahead, double length)
{
    const QPointF side(ahead.y(), -ahead.x());
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip - length * ahead + length / 2.5 * side);
    path.lineTo(tip - length * 0.7 * ahead);
    path.lineTo(tip - length * ahead - length / 2.5 * side);
    path.closeSubpath();
    return path;
}

} // namespace

// The pens of a drawing at some growth, in the colours of a palette.
struct DrawingPainter::Pens
{
    Pens(double growth, const QPalette &palette)
        : growth(growth), base(palette.color(QPalette::Base)), ink(palette.color(QPalette::Text)),
          highlight(palette.color(QPalette::Highlight))
    {}

    QPen of(Mark mark) const
    {
        switch (mark) {
        case Mark::Drawn:
            return DrawingFit::pen(ink, DrawingFit::kLineWidth * growth);
        case Mark::Later:
            return DrawingFit::pen(mixed(ink, base, 0.25), DrawingFit::kLineWidth * growth);
        case Mark::Line:
            return DrawingFit::pen(kLineColour, kLineWidth * growth);
        case Mark::Call:
            return DrawingFit::pen(mixed(highlight, base, 0.45), kCallWidth * growth);
        case Mark::Turtle:
            break;
        }
        return DrawingFit::pen(base, growth);
    }
    double turtleLength() const { return kTurtleLength * growth; }

    double growth;
    QColor base;
    QColor ink;
    QColor highlight;
};

double DrawingPainter::growthFor(QSizeF size)
{
    return std::clamp(std::sqrt(size.width() * size.height()) / kUsualSide, 1.0, kMostGrowth);
}

void DrawingPainter::setModel(const drawing::ProtocolModel *model, QSizeF size)
{
    model_ = model;
    size_ = size;
    lines_.clear();
    if (model_ == nullptr) {
        return;
    }
    // Room around the drawing for the turtle, which may stand beyond its last line.
    const double growth = growthFor(size);
    fit_ = DrawingFit(model_->bounds(), size, (kTurtleLength + 4) * growth);
    lines_.reserve(static_cast<qsizetype>(model_->segments().size()));
    for (const drawing::ProtocolModel::Segment &segment : model_->segments()) {
        lines_.append(QLineF(fit_.place(segment.from), fit_.place(segment.to)));
    }
}

// The caret line within the lines, or one after the last.
int DrawingPainter::caretOf(int caretLine) const
{
    return std::clamp(caretLine, 0, static_cast<int>(model_->lines().size()));
}

void DrawingPainter::paintBackground(QPainter &painter, const QPalette &palette) const
{
    painter.fillRect(QRectF(QPointF(), size_), palette.color(QPalette::Base));
}

int DrawingPainter::drawnSegments(int caretLine) const
{
    if (model_ == nullptr) {
        return 0;
    }
    const int caret = caretOf(caretLine);
    return caret < static_cast<int>(model_->lines().size()) ? model_->segmentsThrough(caret)
                                                            : segmentCount();
}

// The lines of the caret's call, from its VW line to its RW line.
DrawingPainter::ProtocolSpan DrawingPainter::bandSegments(int caretLine) const
{
    if (model_ == nullptr || caretOf(caretLine) >= static_cast<int>(model_->lines().size())) {
        return {};
    }
    const drawing::ProtocolModel::Line &state =
        model_->lines()[static_cast<std::size_t>(caretOf(caretLine))];
    return {model_->segmentsThrough(state.callFirst - 1), model_->segmentsThrough(state.callLast)};
}

void DrawingPainter::paintBand(QPainter &painter, const QTransform &zoom, int caretLine,
                               const QPalette &palette) const
{
    const ProtocolSpan band = bandSegments(caretLine);
    if (band.size() > 0) {
        paintLines(painter, zoom, band.begin, band.end,
                   Pens(growthFor(size_), palette).of(Mark::Call));
    }
}

void DrawingPainter::paintSegments(QPainter &painter, const QTransform &zoom, int begin, int end,
                                   Mark mark, const QPalette &palette) const
{
    if (begin < end) {
        paintLines(painter, zoom, begin, end, Pens(growthFor(size_), palette).of(mark));
    }
}

void DrawingPainter::paintLines(QPainter &painter, const QTransform &zoom, int begin, int end,
                                const QPen &pen) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(zoom, true);
    painter.setPen(pen);
    painter.drawLines(lines_.constData() + begin, end - begin);
    painter.restore();
}

// The segment that the caret's line draws, or walks back over, and the turtle.
void DrawingPainter::paintCaret(QPainter &painter, const QTransform &zoom, int caretLine,
                                const QPalette &palette) const
{
    if (model_ == nullptr || model_->lines().empty()) {
        return;
    }
    const Pens pens(growthFor(size_), palette);
    const int caret = caretOf(caretLine);
    if (caret < static_cast<int>(model_->lines().size())) {
        const drawing::ProtocolModel::Line &state =
            model_->lines()[static_cast<std::size_t>(caret)];
        const int segment = state.segment >= 0 ? state.segment : state.walkedBack;
        if (segment >= 0) {
            paintLines(painter, zoom, segment, segment + 1, pens.of(Mark::Line));
        }
    }
    paintTurtle(painter, pens, zoom, caret);
}

QRectF DrawingPainter::boundsOf(const QTransform &zoom, int begin, int end, Mark mark) const
{
    if (begin >= end) {
        return {};
    }
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (int segment = begin; segment < end; ++segment) {
        for (const QPointF &end :
             {zoom.map(lines_[segment].p1()), zoom.map(lines_[segment].p2())}) {
            left = std::min(left, end.x());
            right = std::max(right, end.x());
            top = std::min(top, end.y());
            bottom = std::max(bottom, end.y());
        }
    }
    // The pen's round ends, and a pixel for the antialiasing.
    const double reach = Pens(growthFor(size_), QPalette()).of(mark).widthF() + 1;
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .adjusted(-reach, -reach, reach, reach);
}

QRectF DrawingPainter::caretBounds(const QTransform &zoom, int caretLine) const
{
    if (model_ == nullptr || model_->lines().empty()) {
        return {};
    }
    const int lines = static_cast<int>(model_->lines().size());
    const int caret = caretOf(caretLine);
    QRectF bounds;
    if (caret < lines) {
        const drawing::ProtocolModel::Line &state =
            model_->lines()[static_cast<std::size_t>(caret)];
        const int segment = state.segment >= 0 ? state.segment : state.walkedBack;
        if (segment >= 0) {
            bounds = boundsOf(zoom, segment, segment + 1, Mark::Line);
        }
    }
    // The turtle, ahead of its place or behind it, with its outline.
    const Pens pens(growthFor(size_), QPalette());
    const QPointF at = zoom.map(
        place(model_->lines()[static_cast<std::size_t>(std::min(caret, lines - 1))].position));
    const double reach = pens.turtleLength() + 3 * pens.growth + 2;
    return bounds | QRectF(at - QPointF(reach, reach), at + QPointF(reach, reach));
}

// An arrow at the turtle's place, pointing where it heads, in pixels of the device whatever
// the zoom. It stands beside the segment of the line: ahead of the place after a line that
// comes to it, behind it after one that walks back from it.
void DrawingPainter::paintTurtle(QPainter &painter, const Pens &pens, const QTransform &zoom,
                                 int caretLine) const
{
    const int lines = static_cast<int>(model_->lines().size());
    const drawing::ProtocolModel::Line &state =
        model_->lines()[static_cast<std::size_t>(std::min(caretLine, lines - 1))];
    const QPointF at = zoom.map(place(state.position));
    const QPointF ahead = DrawingFit::ahead(state.heading);
    const double length = pens.turtleLength();
    const double gap = 2 * pens.growth;
    const bool walksBack =
        caretLine < lines && model_->lines()[static_cast<std::size_t>(caretLine)].walkedBack >= 0;
    const QPointF tip = walksBack ? at - gap * ahead : at + (length + gap) * ahead;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pens.of(Mark::Turtle));
    painter.setBrush(kTurtleColour);
    painter.drawPath(arrow(tip, ahead, length));
    painter.restore();
}

int DrawingPainter::segmentNear(QPointF place, const QTransform &zoom) const
{
    // The distance in fitted units, which the zoom makes longer.
    const QPointF fitted = zoom.inverted().map(place);
    const double scale = std::max(zoom.m11(), 1e-9);
    int nearest = -1;
    double best = kHitDistance / scale;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const double distance = distanceToSegment(fitted, lines_[i]);
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void DrawingPainter::paintSample(QPainter &painter, Mark mark, const QRectF &box,
                                 const QPalette &palette)
{
    const Pens pens(1, palette);
    const double middle = box.center().y();
    const QLineF line(box.left() + 6, middle, box.right() - 6, middle);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (mark) {
    case Mark::Drawn:
    case Mark::Later:
    case Mark::Line:
        painter.setPen(pens.of(mark));
        painter.drawLine(line);
        break;
    case Mark::Call:
        painter.setPen(pens.of(Mark::Call));
        painter.drawLine(line);
        painter.setPen(pens.of(Mark::Drawn));
        painter.drawLine(line);
        break;
    case Mark::Turtle:
        painter.setPen(pens.of(Mark::Turtle));
        painter.setBrush(kTurtleColour);
        painter.drawPath(arrow(QPointF(box.right() - 6, middle), QPointF(1, 0),
                               std::min(box.width() - 12, kTurtleLength)));
        break;
    }
    painter.restore();
}

} // namespace app
