// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingView.h"

#include "app/DrawingAccessible.h"

#include "widgets/TApplication.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace app {

namespace {

// One notch of a mouse wheel.
constexpr double kWheelNotch = 120;

} // namespace

DrawingView::DrawingView(QWidget *parent) : QWidget(parent)
{
    // The accessibility factories go in before an assistive tool can ask for this view's
    // interface.
    installDrawingAccessibles();
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    // Qt no longer clears the widget before a paint event, so paintEvent() must cover the whole
    // exposed area itself, or old pixels stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::setModel(const drawing::ProtocolModel *model)
{
    // Set before fit(), which hands model_ on to the painter. The view keeps only the pointer, so
    // the model must outlive it or be replaced first; null shows no model.
    model_ = model;
    fit();
    update();
}

// The drawing fitted into the view anew, its layers to be painted again.
void DrawingView::fit()
{
    painter_.setModel(model_, size());
    layers_.reset();
}

void DrawingView::setCaretLine(int line)
{
    // The changed area is worked out while caretLine_ still holds the old line. It is rounded
    // outwards and widened by a pixel: x from 10.3 to 20.6 becomes 10 to 21, then 9 to 22.
    if (line != caretLine_) {
        // Only where the drawing changes: playing steps many times a second.
        const QRectF changed = layers_.changedBetween(zoom_.transform(size()), caretLine_, line);
        caretLine_ = line;
        update(changed.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

void DrawingView::setLook(const DrawingLook &look)
{
    // No new fit is needed, as the look is handed over afresh with each paint and each click.
    look_ = look;
    update();
}

QPointF DrawingView::toView(const drawing::Point &point) const
{
    return zoom_.transform(size()).map(painter_.place(point));
}

void DrawingView::resizeEvent(QResizeEvent * /*event*/)
{
    // There is no update() here because Qt repaints a resized widget anyway.
    Application->dispatch([this] { fit(); });
}

void DrawingView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    layers_.paint(painter, zoom_.transform(size()), caretLine_, palette(), look_,
                  devicePixelRatioF());
}

void DrawingView::zoomIn()
{
    zoomBy(DrawingZoom::kStep, zoomPoint());
}

void DrawingView::zoomOut()
{
    zoomBy(1 / DrawingZoom::kStep, zoomPoint());
}

void DrawingView::fitWhole()
{
    zoom_.fit();
    zoomed();
}

void DrawingView::panStep(QPoint direction)
{
    // panBy() moves the drawing, not the window onto it, hence the minus signs: direction (1, 0)
    // in a view 800 pixels wide shifts the drawing 100 pixels left and reveals what lies to the
    // right.
    panBy(QPointF(-direction.x() * width() / 8.0, -direction.y() * height() / 8.0));
}

QPointF DrawingView::zoomPoint() const
{
    // If another widget covers the view at the pointer, widgetAt() returns that one and the centre
    // is used.
    const QPoint pointer = QCursor::pos();
    return QApplication::widgetAt(pointer) == this ? QPointF(mapFromGlobal(pointer))
                                                   : QPointF(width() / 2.0, height() / 2.0);
}

void DrawingView::zoomBy(double times, QPointF about)
{
    zoom_.zoomBy(times, about, size());
    zoomed();
}

void DrawingView::panBy(QPointF distance)
{
    zoom_.panBy(distance, size());
    update();
}

void DrawingView::zoomed()
{
    setCursor(zoom_.fits() ? Qt::ArrowCursor : Qt::OpenHandCursor);
    update();
    emit zoomChanged();
}

void DrawingView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Also the sign that a left press is under way: moves and releases without it go to the base
    // class.
    pressedAt_ = event->position();
    draggedTo_ = event->position();
    dragging_ = false;
}

void DrawingView::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressedAt_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF place = event->position();
    Application->dispatch([this, place] {
        // With a drag distance of 10, a move by (6, 5) counts as 11 and starts the drag.
        // draggedTo_ is still the press point then, so the first pan makes up the whole way.
        if (!dragging_ &&
            (place - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (dragging_) {
            panBy(place - draggedTo_);
            draggedTo_ = place;
        }
    });
}

void DrawingView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF place = event->position();
    Application->dispatch([this, place] { released(place); });
}

// A press and a release without dragging between them is a click.
void DrawingView::released(QPointF place)
{
    // Read before dragging_ is cleared below.
    const bool clicked = !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    setCursor(zoom_.fits() ? Qt::ArrowCursor : Qt::OpenHandCursor);
    if (!clicked || model_ == nullptr) {
        return;
    }
    // Uses the same transform and look as painting, so a click finds what is seen.
    const int segment = painter_.segmentNear(place, zoom_.transform(size()), look_);
    if (segment >= 0) {
        emit lineClicked(model_->segments()[static_cast<std::size_t>(segment)].line);
    }
}

// With Ctrl the wheel zooms about the mouse; without, it moves a zoomed drawing.
void DrawingView::wheelEvent(QWheelEvent *event)
{
    const QPointF turn = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const QPointF place = event->position();
        Application->dispatch([this, turn, place] {
            // A turn of 120 multiplies by kStep, -120 divides by it, and two turns of 60 amount to
            // one notch.
            zoomBy(std::pow(DrawingZoom::kStep, turn.y() / kWheelNotch), place);
        });
    } else if (!zoom_.fits()) {
        // Without a pixel distance, a notch of 120 moves the drawing 30 pixels.
        const QPointF distance = event->pixelDelta().isNull() ? turn / 4 : event->pixelDelta();
        Application->dispatch([this, distance] { panBy(distance); });
    } else {
        // A fitted drawing has nothing to pan, so the event goes to the base class and is not
        // accepted here.
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
}

} // namespace app
