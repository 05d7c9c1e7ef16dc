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
// on both sides of a call of one segment, and the band of the chosen call between the two;
// and the turtle's length, tip to tail.
constexpr double kLineWidth = 4;
constexpr double kCallWidth = 12;
constexpr double kChosenWidth = 8;
constexpr double kTurtleLength = 16;
// The way back of an RW line: a dashed trace this far beside its segment, this wide, ending
// in an arrow head this long.
constexpr double kWayBackOffset = 10;
constexpr double kWayBackWidth = 2;
constexpr double kWayBackArrow = 9;
// A click this close to a line hits it.
constexpr double kHitDistance = 5;
// A view of this many pixels square, or smaller, draws at a growth of 1: the usual window.
constexpr double kUsualSide = 500;
constexpr double kMostGrowth = 4;
// How much of its colour a line not drawn yet keeps.
constexpr double kFaint = 0.25;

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
            return DrawingFit::pen(mixed(ink, base, kFaint), DrawingFit::kLineWidth * growth);
        case Mark::Line:
            return DrawingFit::pen(kLineColour, kLineWidth * growth);
        case Mark::Call:
            return DrawingFit::pen(mixed(highlight, base, 0.45), kCallWidth * growth);
        case Mark::Chosen:
            return DrawingFit::pen(highlight, kChosenWidth * growth);
        case Mark::WayBack: {
            QPen pen = DrawingFit::pen(kLineColour, kWayBackWidth * growth);
            pen.setStyle(Qt::DashLine);
            pen.setCapStyle(Qt::FlatCap);
            return pen;
        }
        case Mark::Turtle:
            break;
        }
        return DrawingFit::pen(base, growth);
    }
    // The pen of the lines of `level` in `look`, drawn already or not yet.
    QPen ofLevel(int level, bool drawn, const DrawingLook &look) const
    {
        const QColor colour = look.colouredLevels ? colourOf(level) : ink;
        return DrawingFit::pen(drawn ? colour : mixed(colour, base, kFaint),
                               DrawingFit::kLineWidth * growth);
    }
    // The levels' colours; the trunk's black is the palette's ink, white on a dark desktop.
    QColor colourOf(int level) const
    {
        const drawing::Colour colour = drawing::LevelLooks::colourOf(level);
        return colour == drawing::LevelLooks::kColours.front()
                   ? ink
                   : QColor(colour.red, colour.green, colour.blue);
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
    levelLines_.clear();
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
    levelLines_.reserve(lines_.size());
    for (const int segment : model_->segmentsByLevel()) {
        levelLines_.append(lines_[segment]);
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

void DrawingPainter::paintBands(QPainter &painter, const QTransform &zoom, int caretLine,
                                const QPalette &palette, const DrawingLook &look) const
{
    if (model_ == nullptr || model_->lines().empty()) {
        return;
    }
    const Pens pens(growthFor(size_), palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(zoom, true);
    if (caretOf(caretLine) < static_cast<int>(model_->lines().size())) {
        const drawing::ProtocolModel::Line &state =
            model_->lines()[static_cast<std::size_t>(caretOf(caretLine))];
        drawRun(painter, state.callFirst, state.callLast, look, pens.of(Mark::Call));
    }
    paintChosen(painter, pens, look);
    painter.restore();
}

// The segments from `begin` to `end` are those of the lines from the first's to the last's.
void DrawingPainter::paintSegments(QPainter &painter, const QTransform &zoom, int begin, int end,
                                   Mark mark, const QPalette &palette,
                                   const DrawingLook &look) const
{
    if (begin >= end) {
        return;
    }
    const int first = model_->segments()[static_cast<std::size_t>(begin)].line;
    const int last = model_->segments()[static_cast<std::size_t>(end - 1)].line;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(zoom, true);
    paintLines(painter, Pens(growthFor(size_), palette), first, last, mark == Mark::Drawn, look);
    painter.restore();
}

// The segment that the caret's line draws, or walks back over, its way back, and the turtle.
void DrawingPainter::paintCaret(QPainter &painter, const QTransform &zoom, int caretLine,
                                const QPalette &palette, const DrawingLook &look) const
{
    if (model_ == nullptr || model_->lines().empty()) {
        return;
    }
    const Pens pens(growthFor(size_), palette);
    const int caret = caretOf(caretLine);
    if (caret < static_cast<int>(model_->lines().size())) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(zoom, true);
        paintCaretMarks(painter, pens, caret, look);
        painter.restore();
        paintWayBack(painter, pens, zoom, caret, look);
    }
    paintTurtle(painter, pens, zoom, caret);
}

void DrawingPainter::paint(QPainter &painter, const QTransform &zoom, int caretLine,
                           const QPalette &palette, const DrawingLook &look) const
{
    paintBackground(painter, palette);
    paintBands(painter, zoom, caretLine, palette, look);
    const int drawn = drawnSegments(caretLine);
    paintSegments(painter, zoom, drawn, segmentCount(), Mark::Later, palette, look);
    paintSegments(painter, zoom, 0, drawn, Mark::Drawn, palette, look);
    paintCaret(painter, zoom, caretLine, palette, look);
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
        for (const QPointF &point :
             {zoom.map(lines_[segment].p1()), zoom.map(lines_[segment].p2())}) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
    }
    // The pen's round ends, and a pixel for the antialiasing.
    const double reach = Pens(growthFor(size_), QPalette()).of(mark).widthF() + 1;
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .adjusted(-reach, -reach, reach, reach);
}

std::optional<std::pair<int, int>> DrawingPainter::chosenLines(const DrawingLook &look) const
{
    const std::vector<drawing::CallTree::Call> &calls = model_->callTree().calls();
    if (look.markedCall < 0 || look.markedCall >= static_cast<int>(calls.size())) {
        return std::nullopt;
    }
    const drawing::CallTree::Call &call = calls[static_cast<std::size_t>(look.markedCall)];
    return std::pair(call.first,
                     call.isClosed() ? call.last : static_cast<int>(model_->lines().size()) - 1);
}

QRectF DrawingPainter::chosenBounds(const QTransform &zoom, const DrawingLook &look) const
{
    if (model_ == nullptr) {
        return {};
    }
    const std::optional<std::pair<int, int>> chosen = chosenLines(look);
    if (!chosen) {
        return {};
    }
    return boundsOf(zoom, model_->segmentsThrough(chosen->first - 1),
                    model_->segmentsThrough(chosen->second), Mark::Chosen);
}

QRectF DrawingPainter::caretBounds(const QTransform &zoom, int caretLine) const
{
    if (model_ == nullptr || model_->lines().empty()) {
        return {};
    }
    const int lines = static_cast<int>(model_->lines().size());
    const int caret = caretOf(caretLine);
    const Pens pens(growthFor(size_), QPalette());
    QRectF bounds;
    if (caret < lines) {
        const drawing::ProtocolModel::Line &state =
            model_->lines()[static_cast<std::size_t>(caret)];
        const int segment = state.segment >= 0 ? state.segment : state.walkedBack;
        if (segment >= 0) {
            // With the way back beside it.
            const double aside = (kWayBackOffset + kWayBackArrow + kWayBackWidth) * pens.growth;
            bounds = boundsOf(zoom, segment, segment + 1, Mark::Line)
                         .adjusted(-aside, -aside, aside, aside);
        }
    }
    // The turtle, ahead of its place or behind it, with its outline.
    const QPointF at = zoom.map(
        place(model_->lines()[static_cast<std::size_t>(std::min(caret, lines - 1))].position));
    const double reach = pens.turtleLength() + 3 * pens.growth + 2;
    return bounds | QRectF(at - QPointF(reach, reach), at + QPointF(reach, reach));
}

// Whether `look` leaves out levels that the model has.
bool DrawingPainter::limits(const DrawingLook &look) const
{
    return look.deepestLevel < model_->callTree().deepestLevel();
}

// The lowest and the deepest level of the segments that the lines from `first` to `last` draw
// (none: the lowest above the deepest). A run of a few lines, as a caret step inks, so asks
// for its own levels only, however deep a protocol written by hand nests its calls.
std::pair<int, int> DrawingPainter::levelsOf(int first, int last) const
{
    const auto &segments = model_->segments();
    const auto begin = segments.begin() + model_->segmentsThrough(first - 1);
    const auto end = segments.begin() + model_->segmentsThrough(last);
    int lowest = std::numeric_limits<int>::max();
    int deepest = -1;
    for (auto segment = begin; segment != end; ++segment) {
        lowest = std::min(lowest, segment->level);
        deepest = std::max(deepest, segment->level);
    }
    return {lowest, deepest};
}

// The segments that the lines from `first` to `last` draw, of the levels `look` shows, with
// `pen`: at once when it shows them all, else level by level.
void DrawingPainter::drawRun(QPainter &painter, int first, int last, const DrawingLook &look,
                             const QPen &pen) const
{
    painter.setPen(pen);
    if (!limits(look)) {
        const int begin = model_->segmentsThrough(first - 1);
        painter.drawLines(lines_.constData() + begin, model_->segmentsThrough(last) - begin);
        return;
    }
    const auto [lowest, deepest] = levelsOf(first, last);
    for (int level = lowest; level <= std::min(deepest, look.deepestLevel); ++level) {
        const drawing::ProtocolModel::Span span = model_->levelSegments(level, first, last);
        painter.drawLines(levelLines_.constData() + span.begin, span.size());
    }
}

// The segments of the lines from `first` to `last`, drawn or not yet; each level in its own
// look where `look` tells them apart.
void DrawingPainter::paintLines(QPainter &painter, const Pens &pens, int first, int last,
                                bool drawn, const DrawingLook &look) const
{
    if (!look.colouredLevels) {
        drawRun(painter, first, last, look, pens.of(drawn ? Mark::Drawn : Mark::Later));
        return;
    }
    const auto [lowest, deepest] = levelsOf(first, last);
    for (int level = lowest; level <= std::min(deepest, look.deepestLevel); ++level) {
        const drawing::ProtocolModel::Span span = model_->levelSegments(level, first, last);
        painter.setPen(pens.ofLevel(level, drawn, look));
        painter.drawLines(levelLines_.constData() + span.begin, span.size());
    }
}

// The chosen call's branch with its subtree, from its VW line to its RW line (or the end).
void DrawingPainter::paintChosen(QPainter &painter, const Pens &pens, const DrawingLook &look) const
{
    if (const std::optional<std::pair<int, int>> chosen = chosenLines(look)) {
        drawRun(painter, chosen->first, chosen->second, look, pens.of(Mark::Chosen));
    }
}

// The segment that the caret's line draws or walks back over, where its level is shown.
void DrawingPainter::paintCaretMarks(QPainter &painter, const Pens &pens, int caretLine,
                                     const DrawingLook &look) const
{
    const drawing::ProtocolModel::Line &state =
        model_->lines()[static_cast<std::size_t>(caretLine)];
    const int segment = state.segment >= 0 ? state.segment : state.walkedBack;
    if (segment >= 0 && look.shows(model_->segments()[static_cast<std::size_t>(segment)].level)) {
        painter.setPen(pens.of(Mark::Line));
        painter.drawLine(lines_[segment]);
    }
}

// On an RW line that closes a call, the way the turtle walks back: a dashed trace beside the
// segment, from its end to its start, with an arrow head there, in pixels of the device
// whatever the zoom.
void DrawingPainter::paintWayBack(QPainter &painter, const Pens &pens, const QTransform &zoom,
                                  int caretLine, const DrawingLook &look) const
{
    const std::optional<drawing::ProtocolModel::WayBack> way = model_->wayBack(caretLine);
    if (!way || way->segment < 0 ||
        !look.shows(model_->segments()[static_cast<std::size_t>(way->segment)].level)) {
        return;
    }
    const QLineF out = zoom.map(lines_[way->segment]);
    const double length = out.length();
    if (length <= 0) {
        return;
    }
    const QPointF back = (out.p1() - out.p2()) / length;
    const QPointF aside = QPointF(-back.y(), back.x()) * kWayBackOffset * pens.growth;
    const double head = kWayBackArrow * pens.growth;
    const QPointF tip = out.p1() + aside;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (length > head) {
        painter.setPen(pens.of(Mark::WayBack));
        painter.drawLine(QLineF(out.p2() + aside, tip - 0.7 * head * back));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLineColour);
    painter.drawPath(arrow(tip, back, head));
    painter.restore();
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

int DrawingPainter::segmentNear(QPointF place, const QTransform &zoom,
                                const DrawingLook &look) const
{
    // The distance in fitted units, which the zoom makes longer.
    const QPointF fitted = zoom.inverted().map(place);
    const double scale = std::max(zoom.m11(), 1e-9);
    int nearest = -1;
    double best = kHitDistance / scale;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (!look.shows(model_->segments()[static_cast<std::size_t>(i)].level)) {
            continue;
        }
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
    case Mark::Chosen:
        painter.setPen(pens.of(mark));
        painter.drawLine(line);
        painter.setPen(pens.of(Mark::Drawn));
        painter.drawLine(line);
        break;
    case Mark::WayBack: {
        // The line low in the box, the trace above it going back to its left end.
        const QLineF low = line.translated(0, box.height() / 4);
        const QPointF tip = low.p1() - QPointF(0, box.height() / 2);
        painter.setPen(pens.of(Mark::Line));
        painter.drawLine(low);
        painter.setPen(pens.of(Mark::WayBack));
        painter.drawLine(QLineF(low.p2().x(), tip.y(), tip.x() + kWayBackArrow * 0.7, tip.y()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLineColour);
        painter.drawPath(arrow(tip, QPointF(-1, 0), kWayBackArrow));
        break;
    }
    case Mark::Turtle:
        painter.setPen(pens.of(Mark::Turtle));
        painter.setBrush(kTurtleColour);
        painter.drawPath(arrow(QPointF(box.right() - 6, middle), QPointF(1, 0),
                               std::min(box.width() - 12, kTurtleLength)));
        break;
    }
    painter.restore();
}

QColor DrawingPainter::colourOf(Mark mark, const QPalette &palette)
{
    return Pens(1, palette).of(mark).color();
}

void DrawingPainter::paintLevelSample(QPainter &painter, int level, const DrawingLook &look,
                                      const QRectF &box, const QPalette &palette)
{
    const double middle = box.center().y();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Pens(1, palette).ofLevel(level, true, look));
    painter.drawLine(QLineF(box.left() + 6, middle, box.right() - 6, middle));
    painter.restore();
}

} // namespace app
