// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingView.h"

#include "widgets/TApplication.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// The widths of the pens, in pixels of the view, beside the tree's lines: the mark of the
// caret's call beneath them, the caret's own line above them.
constexpr double kCallWidth = 7;
constexpr double kCaretWidth = 3.5;
// A click this close to a line hits it.
constexpr double kHitDistance = 5;
// The turtle's size, tip to tail, within the room around the drawing.
constexpr double kTurtleLength = 16;
static_assert(kTurtleLength < DrawingFit::kMargin);

// A colour that stands out in light and in dark palettes alike.
const QColor kCaretColour(230, 60, 20);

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

} // namespace

DrawingView::DrawingView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::setModel(const drawing::ProtocolModel *model)
{
    model_ = model;
    layOut();
    update();
}

void DrawingView::setCaretLine(int line)
{
    if (line != caretLine_) {
        caretLine_ = line;
        update();
    }
}

void DrawingView::layOut()
{
    if (model_ == nullptr) {
        lines_.clear();
        return;
    }
    fit_ = DrawingFit(model_->bounds(), size());
    lines_.clear();
    lines_.reserve(static_cast<qsizetype>(model_->segments().size()));
    for (const drawing::ProtocolModel::Segment &segment : model_->segments()) {
        lines_.append(QLineF(fit_.place(segment.from), fit_.place(segment.to)));
    }
}

void DrawingView::resizeEvent(QResizeEvent * /*event*/)
{
    Application->dispatch([this] { layOut(); });
}

void DrawingView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (model_ == nullptr || model_->lines().empty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int caret = std::clamp(caretLine_, 0, static_cast<int>(model_->lines().size()) - 1);
    const int drawn = model_->segmentsThrough(caret);
    const QColor ink = palette().color(QPalette::Text);
    paintMarks(painter, caret);
    painter.setPen(DrawingFit::pen(mixed(ink, palette().color(QPalette::Base), 0.25)));
    painter.drawLines(lines_.constData() + drawn, static_cast<int>(lines_.size()) - drawn);
    painter.setPen(DrawingFit::pen(ink));
    painter.drawLines(lines_.constData(), drawn);
    const drawing::ProtocolModel::Line &state = model_->lines()[static_cast<std::size_t>(caret)];
    if (state.segment >= 0) {
        painter.setPen(DrawingFit::pen(kCaretColour, kCaretWidth));
        painter.drawLine(lines_[state.segment]);
    }
    paintTurtle(painter, state);
}

// The lines of the caret's call, from its VW line to its RW line, on a broad band beneath.
void DrawingView::paintMarks(QPainter &painter, int caretLine) const
{
    const drawing::ProtocolModel::Line &state =
        model_->lines()[static_cast<std::size_t>(caretLine)];
    const int first = model_->segmentsThrough(state.callFirst - 1);
    const int last = model_->segmentsThrough(state.callLast);
    const QColor band =
        mixed(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.35);
    painter.setPen(DrawingFit::pen(band, kCallWidth));
    painter.drawLines(lines_.constData() + first, last - first);
}

// A small arrow head at the turtle's place, pointing where it heads.
void DrawingView::paintTurtle(QPainter &painter, const drawing::ProtocolModel::Line &state) const
{
    const QPointF tip = toView(state.position);
    // Heading up is towards smaller y; turning left turns towards smaller x.
    const double radians = static_cast<double>(state.heading) * std::numbers::pi / 180;
    const QPointF ahead(-std::sin(radians), -std::cos(radians));
    const QPointF side(ahead.y(), -ahead.x());
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip - kTurtleLength * ahead + kTurtleLength / 2.5 * side);
    arrow.lineTo(tip - kTurtleLength * 0.7 * ahead);
    arrow.lineTo(tip - kTurtleLength * ahead - kTurtleLength / 2.5 * side);
    arrow.closeSubpath();
    painter.setPen(DrawingFit::pen(palette().color(QPalette::Base), 1));
    painter.setBrush(kCaretColour);
    painter.drawPath(arrow);
}

void DrawingView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || model_ == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int segment = segmentNear(event->position());
    if (segment >= 0) {
        emit lineClicked(model_->segments()[static_cast<std::size_t>(segment)].line);
    }
}

int DrawingView::segmentNear(QPointF place) const
{
    int nearest = -1;
    double best = kHitDistance;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const double distance = distanceToSegment(place, lines_[i]);
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace app
