// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingLayers.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace app {

using Mark = DrawingPainter::Mark;

void DrawingLayers::paint(QPainter &device, const QTransform &zoom, int caretLine,
                          const QPalette &palette, const DrawingLook &look, qreal ratio)
{
    // A window that is not active, or disabled while a box is up, may have another
    // highlight: that changes only the band.
    // The call chosen in the list changes only the band.
    DrawingLook segmentsLook = look;
    segmentsLook.markedCall = -1;
    const Key key{zoom,
                  painter_.size(),
                  ratio,
                  palette.color(QPalette::Base).rgb(),
                  palette.color(QPalette::Text).rgb(),
                  segmentsLook};
    if (!valid_ || !(key == key_)) {
        renew(key);
    }
    const int drawn = painter_.drawnSegments(caretLine);
    showFaint(drawn < painter_.segmentCount(), palette);
    showBand(caretLine, palette, look);
    inkThrough(drawn, palette);
    compose(stale_, palette);
    device.drawImage(QPointF(), picture_);
    painter_.paintSegments(device, zoom, inkedSegments_, drawn, Mark::Drawn, palette, look);
    painter_.paintCaret(device, zoom, caretLine, palette, look);
}

// The marks at both lines, the segments drawn at one and not at the other (inked again from
// the start of their run), and both bands; everything where the faint segments come or go.
QRectF DrawingLayers::changedBetween(const QTransform &zoom, int from, int to) const
{
    const int count = painter_.segmentCount();
    const int before = painter_.drawnSegments(from);
    const int after = painter_.drawnSegments(to);
    if ((before < count) != (after < count)) {
        return QRectF(QPointF(), painter_.size());
    }
    QRectF changed = painter_.caretBounds(zoom, from) | painter_.caretBounds(zoom, to);
    changed |= painter_.boundsOf(zoom, std::min(before, after) / kRun * kRun,
                                 std::max(before, after), Mark::Drawn);
    const DrawingPainter::ProtocolSpan bandBefore = painter_.bandSegments(from);
    const DrawingPainter::ProtocolSpan bandAfter = painter_.bandSegments(to);
    if (!(bandBefore == bandAfter)) {
        changed |= painter_.boundsOf(zoom, bandBefore.begin, bandBefore.end, Mark::Call);
        changed |= painter_.boundsOf(zoom, bandAfter.begin, bandAfter.end, Mark::Call);
    }
    return changed;
}

void DrawingLayers::renew(const Key &key)
{
    key_ = key;
    valid_ = true;
    band_ = newLayer(QImage::Format_ARGB32_Premultiplied);
    inked_ = newLayer(QImage::Format_ARGB32_Premultiplied);
    picture_ = newLayer(QImage::Format_RGB32);
    faint_ = QImage();
    faintPainted_ = false;
    faintShown_ = false;
    bandSpan_ = {};
    bandColour_ = 0;
    bandBounds_ = {};
    chosenBounds_ = {};
    markedCall_ = -1;
    inkedSegments_ = 0;
    stale_ = QRectF(QPointF(), key.size);
}

QImage DrawingLayers::newLayer(QImage::Format format) const
{
    const QSize pixels(static_cast<int>(std::ceil(key_.size.width() * key_.ratio)),
                       static_cast<int>(std::ceil(key_.size.height() * key_.ratio)));
    QImage layer(pixels.expandedTo(QSize(1, 1)), format);
    layer.setDevicePixelRatio(key_.ratio);
    layer.fill(Qt::transparent);
    return layer;
}

// Out to whole device pixels.
QRectF DrawingLayers::aligned(const QRectF &rect) const
{
    const QRectF pixels(rect.topLeft() * key_.ratio, rect.bottomRight() * key_.ratio);
    const QRect whole = pixels.toAlignedRect();
    return QRectF(QPointF(whole.topLeft()) / key_.ratio,
                  QPointF(whole.topLeft() + QPoint(whole.width(), whole.height())) / key_.ratio);
}

// The faint segments are painted the first time they are shown, once for every key.
void DrawingLayers::showFaint(bool shown, const QPalette &palette)
{
    if (shown && !faintPainted_) {
        faint_ = newLayer(QImage::Format_ARGB32_Premultiplied);
        QPainter layer(&faint_);
        painter_.paintSegments(layer, key_.zoom, 0, painter_.segmentCount(), Mark::Later, palette,
                               key_.look);
        faintPainted_ = true;
    }
    if (shown != faintShown_) {
        faintShown_ = shown;
        stale_ = QRectF(QPointF(), key_.size);
    }
}

// Another call's band, or another chosen call's, takes the place of the one before.
void DrawingLayers::showBand(int caretLine, const QPalette &palette, const DrawingLook &look)
{
    const DrawingPainter::ProtocolSpan span = painter_.bandSegments(caretLine);
    const QRgb colour = palette.color(QPalette::Highlight).rgb();
    if (span == bandSpan_ && colour == bandColour_ && look.markedCall == markedCall_) {
        return;
    }
    bandColour_ = colour;
    QPainter layer(&band_);
    // The chosen call's band is painted again whole, so it goes whole.
    layer.setCompositionMode(QPainter::CompositionMode_Source);
    if (!chosenBounds_.isEmpty()) {
        layer.fillRect(QRectF(QPointF(), key_.size), Qt::transparent);
    } else if (!bandBounds_.isEmpty()) {
        layer.fillRect(aligned(bandBounds_), Qt::transparent);
    }
    layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
    stale_ |= bandBounds_;
    bandSpan_ = span;
    markedCall_ = look.markedCall;
    chosenBounds_ = painter_.chosenBounds(key_.zoom, look);
    bandBounds_ = painter_.boundsOf(key_.zoom, span.begin, span.end, Mark::Call) | chosenBounds_;
    painter_.paintBands(layer, key_.zoom, caretLine, palette, look);
    stale_ |= bandBounds_;
}

// The runs up to `drawn` segments, run by run. Back before the runs inked, the layer is
// inked again from the first: only where the runs left out lie does it change.
void DrawingLayers::inkThrough(int drawn, const QPalette &palette)
{
    const int wanted = drawn / kRun * kRun;
    if (wanted == inkedSegments_) {
        return;
    }
    int from = inkedSegments_;
    if (wanted < inkedSegments_) {
        inked_.fill(Qt::transparent);
        stale_ |= painter_.boundsOf(key_.zoom, wanted, inkedSegments_, Mark::Drawn);
        from = 0;
    } else {
        stale_ |= painter_.boundsOf(key_.zoom, from, wanted, Mark::Drawn);
    }
    QPainter layer(&inked_);
    for (int run = from; run < wanted; run += kRun) {
        painter_.paintSegments(layer, key_.zoom, run, run + kRun, Mark::Drawn, palette, key_.look);
    }
    inkedSegments_ = wanted;
}

// The picture where it is stale: the background, the band, the faint segments, the inked.
void DrawingLayers::compose(const QRectF &rect, const QPalette &palette)
{
    const QRectF part = aligned(rect.intersected(QRectF(QPointF(), key_.size)));
    stale_ = {};
    if (part.isEmpty()) {
        return;
    }
    QPainter picture(&picture_);
    picture.setClipRect(part);
    painter_.paintBackground(picture, palette);
    if (!bandBounds_.isEmpty()) {
        picture.drawImage(QPointF(), band_);
    }
    if (faintShown_) {
        picture.drawImage(QPointF(), faint_);
    }
    if (inkedSegments_ > 0) {
        picture.drawImage(QPointF(), inked_);
    }
}

} // namespace app
