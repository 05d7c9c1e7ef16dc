// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingFit.h"
#include "app/DrawingLook.h"

#include "drawing/ProtocolModel.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <optional>
#include <utility>

class QPainter;
class QPalette;
class QRectF;

namespace app {

// The drawing of a protocol as the drawing window shows it, on a device of some size: the
// lines up to and including the caret's line in full colour, the later ones faint, the call
// that the caret's line belongs to on a band beneath them, the segment the line draws (or
// walks back over) highlighted, on an RW line the way back beside it, and the turtle on top,
// beside that segment, where the line leaves it. A DrawingLook limits the levels drawn,
// gives each level its colour, and marks a chosen call with its subtree. The pens,
// the bands and the turtle grow with the size; a zoom scales the drawing, not them. A view
// paints through it, and so can a page.
class DrawingPainter
{
public:
    using ProtocolSpan = drawing::ProtocolModel::Span;

    // What the drawing shows, as its legend names it.
    enum class Mark
    {
        Drawn,   // a line up to the caret's
        Later,   // a line after it
        Line,    // the caret line's segment
        Call,    // the band of its call
        Chosen,  // the band of the call chosen in the list of calls
        WayBack, // the way back of an RW line
        Turtle,  // where the turtle stands
    };

    // `model` must outlive the painter or be replaced first; null for none. Fits it into `size`.
    void setModel(const drawing::ProtocolModel *model, QSizeF size);
    QSizeF size() const { return size_; }

    // The drawing with `caretLine` marked, seen through `zoom` (from the fitted drawing to the
    // device), in `look`, comes in parts, from the bottom up, so that a view can keep the
    // larger ones (DrawingLayers): the background; the bands of the caret line's call and of
    // the chosen call; the segments, those up to the caret line's in full colour over all of
    // them faint; the caret line's segment, its way back and the turtle. A caret line after
    // the last line shows everything drawn, without the caret's band, the faint segments or
    // the caret's marks.
    void paintBackground(QPainter &painter, const QPalette &palette) const;
    void paintBands(QPainter &painter, const QTransform &zoom, int caretLine,
                    const QPalette &palette, const DrawingLook &look = {}) const;
    // The segments from `begin` to `end` (indices into the model's), drawn (Mark::Drawn) or
    // not yet (Mark::Later), each level in its look.
    void paintSegments(QPainter &painter, const QTransform &zoom, int begin, int end, Mark mark,
                       const QPalette &palette, const DrawingLook &look = {}) const;
    void paintCaret(QPainter &painter, const QTransform &zoom, int caretLine,
                    const QPalette &palette, const DrawingLook &look = {}) const;
    // All the parts at once, the later segments faint beside the drawn ones rather than
    // beneath them: for a device that keeps nothing, such as a printed page.
    void paint(QPainter &painter, const QTransform &zoom, int caretLine, const QPalette &palette,
               const DrawingLook &look = {}) const;

    // How many segments there are, and how many of them the caret on `caretLine` draws in
    // full colour: the first ones.
    int segmentCount() const { return static_cast<int>(lines_.size()); }
    int drawnSegments(int caretLine) const;
    // The segments on the band of the caret line's call, from the first to the one after the
    // last; none after the last line.
    ProtocolSpan bandSegments(int caretLine) const;
    // Where the segments from `begin` to `end` may leave ink in the pen of `mark`, seen
    // through `zoom`; where the chosen call's band may; where the caret's marks may.
    QRectF boundsOf(const QTransform &zoom, int begin, int end, Mark mark) const;
    QRectF chosenBounds(const QTransform &zoom, const DrawingLook &look) const;
    QRectF caretBounds(const QTransform &zoom, int caretLine) const;

    // Where a point of the drawing appears, unzoomed.
    QPointF place(const drawing::Point &point) const { return fit_.place(point); }
    // The segment within a few pixels of `place`, seen through `zoom`, of the levels `look`
    // shows; or -1.
    int segmentNear(QPointF place, const QTransform &zoom, const DrawingLook &look = {}) const;

    // A sample of `mark` in `box`, as the legend shows it.
    static void paintSample(QPainter &painter, Mark mark, const QRectF &box,
                            const QPalette &palette);
    // The colour of `mark` in `palette`.
    static QColor colourOf(Mark mark, const QPalette &palette);
    // A sample of the lines of `level` in `look`, as the legend of the levels shows them.
    static void paintLevelSample(QPainter &painter, int level, const DrawingLook &look,
                                 const QRectF &box, const QPalette &palette);

    // How much the pens and marks grow on a device of `size`: 1 in a window of the usual
    // size, more on a large screen.
    static double growthFor(QSizeF size);

private:
    struct Pens;
    bool limits(const DrawingLook &look) const;
    std::pair<int, int> levelsOf(int first, int last) const;
    void drawRun(QPainter &painter, int first, int last, const DrawingLook &look,
                 const QPen &pen) const;
    void paintLines(QPainter &painter, const Pens &pens, int first, int last, bool drawn,
                    const DrawingLook &look) const;
    int caretOf(int caretLine) const;
    // The chosen call's first and last line, or nothing.
    std::optional<std::pair<int, int>> chosenLines(const DrawingLook &look) const;
    void paintChosen(QPainter &painter, const Pens &pens, const DrawingLook &look) const;
    void paintCaretMarks(QPainter &painter, const Pens &pens, int caretLine,
                         const DrawingLook &look) const;
    void paintWayBack(QPainter &painter, const Pens &pens, const QTransform &zoom, int caretLine,
                      const DrawingLook &look) const;
    void paintTurtle(QPainter &painter, const Pens &pens, const QTransform &zoom,
                     int caretLine) const;

    const drawing::ProtocolModel *model_ = nullptr;
    QSizeF size_;
    DrawingFit fit_;
    QList<QLineF> lines_;      // the model's segments, fitted
    QList<QLineF> levelLines_; // the same in the order of segmentsByLevel()
};

} // namespace app
