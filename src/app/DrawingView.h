// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingLayers.h"
#include "app/DrawingPainter.h"
#include "app/DrawingZoom.h"

#include "drawing/ProtocolModel.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace app {

// The turtle's way, fitted into the view, as DrawingPainter draws it in a look, zoomed and moved as
// the user likes: Ctrl and the mouse wheel zoom about the mouse, dragging with the mouse (or the
// wheel alone) moves the drawing. A click on a line asks for the caret on the line that
// drew it, at any zoom.
class DrawingView : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingView(QWidget *parent = nullptr);

    // `model` must outlive the view or be replaced first.
    void setModel(const drawing::ProtocolModel *model);
    // A line after the last one shows the drawing after the end.
    void setCaretLine(int line);
    // Which levels it draws, and how; a click finds only the lines it draws.
    void setLook(const DrawingLook &look);
    const DrawingLook &look() const { return look_; }

    // Where a point of the drawing appears in the view, at its zoom.
    QPointF toView(const drawing::Point &point) const;

    const DrawingZoom &zoom() const { return zoom_; }
    // One step in or out, about the mouse where it is over the view, else about the middle.
    void zoomIn();
    void zoomOut();
    // The whole drawing again.
    void fitWhole();
    // Looks an eighth of the view further in `direction` (-1, 0 or 1 each way).
    void panStep(QPoint direction);

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {160, 140}; }

signals:
    void lineClicked(int line);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void fit();
    void zoomBy(double times, QPointF about);
    void panBy(QPointF distance);
    void zoomed();
    QPointF zoomPoint() const;
    void released(QPointF place);

    const drawing::ProtocolModel *model_ = nullptr;
    int caretLine_ = 0;
    DrawingLook look_;
    DrawingPainter painter_;
    DrawingLayers layers_{painter_};
    DrawingZoom zoom_;
    std::optional<QPointF> pressedAt_; // where the left button went down
    QPointF draggedTo_;                // where the drawing was moved to last
    bool dragging_ = false;
};

} // namespace app
