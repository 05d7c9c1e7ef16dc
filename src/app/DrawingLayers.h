// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingLook.h"
#include "app/DrawingPainter.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

class QPainter;
class QPalette;

namespace app {

// A DrawingPainter's drawing kept as images at the device's pixel ratio, so that a repaint
// copies them: the bands of the caret line's call and of the chosen call, all segments faint,
// the segments drawn in full colour up to the caret's (in runs of kRun), and the picture of
// them together on the background. A caret step forward inks only the runs it completes; a step
// back, another call, chosen call or highlight colour, or the faint segments shown or not renew
// only their layer, and the picture only where it changed; another zoom, size, ratio, look of
// the segments, or background or text colour renews them all once. The segments of the last
// run not complete, the caret line's segment and the turtle are painted on top at every
// repaint: whatever way the view came to a caret line, it shows the same pixels.
class DrawingLayers
{
public:
    // Full-colour segments are inked in runs of this many: a run is inked whole or not at
    // all, so that the layer holds the same pixels however the caret came there.
    static constexpr int kRun = 4;

    explicit DrawingLayers(const DrawingPainter &painter) : painter_(painter) {}

    // After the painter's model or size changed.
    void reset() { valid_ = false; }

    // The part of the view that changes when the caret goes from line `from` to line `to`.
    QRectF changedBetween(const QTransform &zoom, int from, int to) const;

    // Paints what the painter paints with `caretLine` marked, seen through `zoom`, onto a
    // device of `ratio` device pixels to a pixel.
    void paint(QPainter &device, const QTransform &zoom, int caretLine, const QPalette &palette,
               const DrawingLook &look, qreal ratio);

private:
    // What every layer depends on.
    struct Key
    {
        QTransform zoom;
        QSizeF size;
        qreal ratio = 1;
        QRgb base = 0;
        QRgb text = 0;
        DrawingLook look;

        friend bool operator==(const Key &, const Key &) = default;
    };

    void renew(const Key &key);
    QImage newLayer(QImage::Format format) const;
    QRectF aligned(const QRectF &rect) const;
    void showFaint(bool shown, const QPalette &palette);
    void showBand(int caretLine, const QPalette &palette, const DrawingLook &look);
    void inkThrough(int drawn, const QPalette &palette);
    void compose(const QRectF &rect, const QPalette &palette);

    const DrawingPainter &painter_;
    bool valid_ = false;
    Key key_;
    QImage band_;
    QImage faint_;
    QImage inked_;
    QImage picture_;
    bool faintPainted_ = false;
    bool faintShown_ = false;
    DrawingPainter::ProtocolSpan bandSpan_;
    QRgb bandColour_ = 0;   // the palette's highlight it was painted in
    QRectF bandBounds_;     // of the caret's band and the chosen call's
    int markedCall_ = -1;   // the call chosen in the list when the band was painted
    QRectF chosenBounds_;   // of the chosen call's band
    int inkedSegments_ = 0; // segments inked, a multiple of kRun
    QRectF stale_;          // the part of the picture that no longer shows its layers
};

} // namespace app
