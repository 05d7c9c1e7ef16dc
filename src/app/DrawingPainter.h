// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingFit.h"

#include "drawing/ProtocolModel.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

class QPainter;
class QPalette;
class QRectF;

namespace app {

// The drawing of a protocol as the drawing window shows it, on a device of some size: the
// lines up to and including the caret's line in full colour, the later ones faint, the call
// that the caret's line belongs to on a band beneath them, the segment the line draws (or
// walks back over) highlighted, and the turtle on top, beside that segment, where the line
// leaves it. The pens, the band and the turtle grow with the size; a zoom scales the drawing,
// not them. A view paints through it, and so can a page.
class DrawingPainter
{
public:
    using ProtocolSpan = drawing::ProtocolModel::Span;

    // What the drawing shows, as its legend names it.
    enum class Mark
    {
        Drawn,  // a line up to the caret's
        Later,  // a line after it
        Line,   // the caret line's segment
        Call,   // the band of its call
        Turtle, // where the turtle stands
    };

    // `model` must outlive the painter or be replaced first; null for none. Fits it into `size`.
    void setModel(const drawing::ProtocolModel *model, QSizeF size);
    QSizeF size() const { return size_; }

    // The drawing with `caretLine` marked, seen through `zoom` (from the fitted drawing to the
    // device), comes in parts, from the bottom up, so that a view can keep the larger ones
    // (DrawingLayers): the background; the band of the caret line's call; the segments, those
    // up to the caret line's in full colour over all of them faint; the caret line's own
    // segment and the turtle. A caret line after the last line shows everything drawn,
    // without the band, the faint segments or the caret line's segment.
    void paintBackground(QPainter &painter, const QPalette &palette) const;
    void paintBand(QPainter &painter, const QTransform &zoom, int caretLine,
                   const QPalette &palette) const;
    // The segments from `begin` to `end` (indices into the model's), in the pen of `mark`
    // (Drawn or Later).
    void paintSegments(QPainter &painter, const QTransform &zoom, int begin, int end, Mark mark,
                       const QPalette &palette) const;
    void paintCaret(QPainter &painter, const QTransform &zoom, int caretLine,
                    const QPalette &palette) const;

    // How many segments there are, and how many of them the caret on `caretLine` draws in
    // full colour: the first ones.
    int segmentCount() const { return static_cast<int>(lines_.size()); }
    int drawnSegments(int caretLine) const;
    // The segments on the band of the caret line's call, from the first to the one after the
    // last; none after the last line.
    ProtocolSpan bandSegments(int caretLine) const;
    // Where the segments from `begin` to `end` may leave ink in the pen of `mark`, seen
    // through `zoom`.
    QRectF boundsOf(const QTransform &zoom, int begin, int end, Mark mark) const;
    // Where the caret line's segment and the turtle may leave ink.
    QRectF caretBounds(const QTransform &zoom, int caretLine) const;

    // Where a point of the drawing appears, unzoomed.
    QPointF place(const drawing::Point &point) const { return fit_.place(point); }
    // The segment within a few pixels of `place`, seen through `zoom`, or -1.
    int segmentNear(QPointF place, const QTransform &zoom) const;

    // A sample of `mark` in `box`, as the legend shows it.
    static void paintSample(QPainter &painter, Mark mark, const QRectF &box,
                            const QPalette &palette);

    // How much the pens and marks grow on a device of `size`: 1 in a window of the usual
    // size, more on a large screen.
    static double growthFor(QSizeF size);

private:
    struct Pens;
    int caretOf(int caretLine) const;
    void paintLines(QPainter &painter, const QTransform &zoom, int begin, int end,
                    const QPen &pen) const;
    void paintTurtle(QPainter &painter, const Pens &pens, const QTransform &zoom,
                     int caretLine) const;

    const drawing::ProtocolModel *model_ = nullptr;
    QSizeF size_;
    DrawingFit fit_;
    QList<QLineF> lines_; // the model's segments, fitted
};

} // namespace app
