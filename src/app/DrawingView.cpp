// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingView.h"

#include "widgets/TApplication.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The widths of the pens, in pixels of the view: the tree's lines as in the SVG picture,
// the mark of the caret's call beneath them, the caret's own line above them.
constexpr double kLineWidth = 1.5;
constexpr double kCallWidth = 7;
constexpr double kCaretWidth = 3.5;
// A click this close to a line hits it.
constexpr double kHitDistance = 5;
// The turtle's size, tip to tail.
constexpr double kTurtleLength = 16;
// Room around the drawing, in pixels, for the turtle too.
constexpr double kMargin = kTurtleLength + 4;

// A colour that stands out in light and in dark palettes alike.
const QColor kCaretColour(230, 60, 20);

QPen cosmeticPen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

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

void DrawingView::setModel(const ProtocolModel *model)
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

QPointF DrawingView::toView(const Point &point) const
{
    return fit_.place(point);
}

QPointF DrawingView::Fit::place(const Point &point) const
{
    return offset + scale * QPointF(static_cast<double>(point.x), static_cast<double>(point.y));
}

DrawingView::Fit DrawingView::fitInto(const DrawingBounds &bounds, QSizeF size)
{
    const double width = static_cast<double>(bounds.high().x - bounds.low().x);
    const double height = static_cast<double>(bounds.high().y - bounds.low().y);
    const double side = std::max(width, height);
    Fit fit;
    if (side > 0) {
        // A straight line has no width: it fits by its length alone.
        const double roomX = std::max(1.0, size.width() - 2 * kMargin);
        const double roomY = std::max(1.0, size.height() - 2 * kMargin);
        fit.scale =
            std::min(roomX / std::max(width, side * 1e-9), roomY / std::max(height, side * 1e-9));
    }
    // The drawing's centre at the view's centre.
    const QPointF centre(static_cast<double>(bounds.low().x) + width / 2,
                         static_cast<double>(bounds.low().y) + height / 2);
    fit.offset = QPointF(size.width() / 2, size.height() / 2) - fit.scale * centre;
    return fit;
}

QList<QLineF> DrawingView::linesIn(const ProtocolModel &model, const Fit &fit)
{
    QList<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(model.segments().size()));
    for (const ProtocolModel::Segment &segment : model.segments()) {
        lines.append(QLineF(fit.place(segment.from), fit.place(segment.to)));
    }
    return lines;
}

void DrawingView::layOut()
{
    if (model_ == nullptr) {
        lines_.clear();
        return;
    }
    fit_ = fitInto(model_->bounds(), size());
    lines_ = linesIn(*model_, fit_);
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
    painter.setPen(cosmeticPen(mixed(ink, palette().color(QPalette::Base), 0.25), kLineWidth));
    painter.drawLines(lines_.constData() + drawn, static_cast<int>(lines_.size()) - drawn);
    painter.setPen(cosmeticPen(ink, kLineWidth));
    painter.drawLines(lines_.constData(), drawn);
    const ProtocolModel::Line &state = model_->lines()[static_cast<std::size_t>(caret)];
    if (state.segment >= 0) {
        painter.setPen(cosmeticPen(kCaretColour, kCaretWidth));
        painter.drawLine(lines_[state.segment]);
    }
    paintTurtle(painter, state);
}

// The lines of the caret's call, from its VW line to its RW line, on a broad band beneath.
void DrawingView::paintMarks(QPainter &painter, int caretLine) const
{
    const ProtocolModel::Line &state = model_->lines()[static_cast<std::size_t>(caretLine)];
    const int first = model_->segmentsThrough(state.callFirst - 1);
    const int last = model_->segmentsThrough(state.callLast);
    const QColor band =
        mixed(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.35);
    painter.setPen(cosmeticPen(band, kCallWidth));
    painter.drawLines(lines_.constData() + first, last - first);
}

// A small arrow head at the turtle's place, pointing where it heads.
void DrawingView::paintTurtle(QPainter &painter, const ProtocolModel::Line &state) const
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
    painter.setPen(cosmeticPen(palette().color(QPalette::Base), 1));
    painter.setBrush(kCaretColour);
    painter.drawPath(arrow);
}

QImage DrawingView::picture(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (model_ == nullptr) {
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(cosmeticPen(Qt::black, kLineWidth));
    const QList<QLineF> lines = linesIn(*model_, fitInto(model_->bounds(), size));
    painter.drawLines(lines);
    return image;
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
