// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingFit.h"

#include "drawing/ProtocolModel.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>

class QPainter;

namespace app {

// The turtle's way, fitted into the view with a margin: the lines up to and including the
// caret's line in full colour, the later ones faint, the call that the caret's line belongs
// to marked beneath its lines, the caret's own line highlighted, and the turtle where that
// line leaves it. A click on a line asks for the caret on the line that drew it.
class DrawingView : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingView(QWidget *parent = nullptr);

    // `model` must outlive the view or be replaced first.
    void setModel(const drawing::ProtocolModel *model);
    void setCaretLine(int line);

    // Where a point of the drawing appears in the view.
    QPointF toView(const drawing::Point &point) const { return fit_.place(point); }

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

signals:
    void lineClicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layOut();
    void paintMarks(QPainter &painter, int caretLine) const;
    void paintTurtle(QPainter &painter, const drawing::ProtocolModel::Line &state) const;
    // The segment within a few pixels of `place`, or -1.
    int segmentNear(QPointF place) const;

    const drawing::ProtocolModel *model_ = nullptr;
    int caretLine_ = 0;
    DrawingFit fit_;
    QList<QLineF> lines_; // the model's segments, in the view's coordinates
};

} // namespace app
