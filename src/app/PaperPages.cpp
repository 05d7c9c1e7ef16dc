// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PaperPages.h"

#include "app/AppMessages.h"

#include "drawing/ProtocolModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The font of every text on paper, which the PDF documents embed: with figures of one width,
// in which a pupil tells 1 from 7.
constexpr QStringView kFamily = u"DejaVu Sans";
// Sizes in points, room in millimetres.
constexpr double kHeadingSize = 14;
constexpr double kTextSize = 10;
constexpr double kNumberSize = 8;
constexpr double kProtocolSize = 9;
constexpr double kNumberPadding = 1;
constexpr double kGapBelowHeading = 4;
constexpr double kNameLine = 60;
constexpr double kNumberGap = 2;
constexpr double kColumnGap = 6;

// The drawing's colours on white paper, whatever the screen's: black lines, a light band.
QPalette paperPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    return palette;
}

// The lines of a text area's text: a line end at the end starts no line.
QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QString &line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }
    return lines;
}

// `line` cut into pieces no wider than `width`, between characters: each character's advance
// measured once, so that a line of the text area's whole length takes no longer than its
// characters.
QStringList piecesOf(const QString &line, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(line) <= width) {
        return {line};
    }
    QStringList pieces;
    QString piece;
    double pieceWidth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QString character = line.mid(i, length);
        const double advance = metrics.horizontalAdvance(character);
        if (!piece.isEmpty() && pieceWidth + advance > width) {
            pieces.append(piece);
            piece.clear();
            pieceWidth = 0;
        }
        piece += character;
        pieceWidth += advance;
        i += length - 1;
    }
    pieces.append(piece);
    return pieces;
}

} // namespace

PaperPages::PaperPages(QPagedPaintDevice &device, const PaperContent &content, FirstPage first,
                       bool withProtocol)
    : device_(device), content_(content), first_(first), withProtocol_(withProtocol),
      page_(0, 0, device.width(), device.height())
{
    const double top = firstHeading(nullptr) + millimetres(kGapBelowHeading);
    drawing_ = QRectF(page_.left(), top, page_.width(), std::max(1.0, page_.bottom() - top));
    fitted_.setModel(&content_.model, drawing_.size());
    if (first_ == FirstPage::NumberedTree) {
        const QFontMetricsF metrics(font(kNumberSize), &device_);
        numbers_ = BranchNumbers(
            content_.model, fitted_, QRectF(QPointF(), drawing_.size()),
            [&metrics](const QString &text) {
                return QSizeF(metrics.horizontalAdvance(text), metrics.capHeight());
            },
            points(kNumberPadding));
    }
    if (withProtocol_) {
        layOutProtocol();
    }
}

double PaperPages::points(double size) const
{
    return size * device_.logicalDpiY() / 72;
}

double PaperPages::millimetres(double size) const
{
    return size * device_.logicalDpiY() / 25.4;
}

QFont PaperPages::font(double points, bool bold) const
{
    QFont font(kFamily.toString());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The text in `room`, as high as it needs: measured, and painted when there is a painter.
QRectF PaperPages::textBlock(QPainter *painter, const QFont &font, const QRectF &room, int flags,
                             const QString &text) const
{
    const QRectF taken = QFontMetricsF(font, &device_).boundingRect(room, flags, text);
    if (painter != nullptr) {
        painter->setFont(font);
        painter->drawText(room, flags, text);
    }
    return taken;
}

// The text above the first page's drawing, painted when there is a painter; returns where it
// ends. On a worksheet, room for the level from which the branches go without numbers is
// kept whether the sentence is there or not: the drawing's size decides which it is.
double PaperPages::firstHeading(QPainter *painter) const
{
    const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (first_ == FirstPage::Drawing) {
        return textBlock(painter, font(kTextSize), page_, wrapped, content_.status).bottom();
    }
    const QRectF heading =
        textBlock(painter, font(kHeadingSize, true), page_, Qt::AlignLeft | Qt::AlignTop,
                  app::messageText(Msg::WorksheetHeading));
    // The pupil's name on a line at the right, on the heading's base line.
    const QFont nameFont = font(kTextSize);
    const QFontMetricsF nameMetrics(nameFont, &device_);
    const double baseLine =
        heading.top() + QFontMetricsF(font(kHeadingSize, true), &device_).ascent();
    const double lineStart = page_.right() - millimetres(kNameLine);
    const QString name = app::messageText(Msg::WorksheetName);
    if (painter != nullptr) {
        painter->setFont(nameFont);
        painter->drawText(QPointF(lineStart - nameMetrics.horizontalAdvance(name + u' '), baseLine),
                          name);
        painter->setPen(QPen(Qt::black, points(0.5)));
        painter->drawLine(QPointF(lineStart, baseLine), QPointF(page_.right(), baseLine));
    }

    QStringList sentences{app::messageText(Msg::WorksheetNumbers)};
    if (withProtocol_) {
        sentences.append(app::messageText(Msg::WorksheetProtocolFollows));
    }
    const std::optional<int> leftOut =
        painter != nullptr ? numbers_.firstLevelLeftOut()
                           : std::optional(content_.model.callTree().deepestLevel());
    if (leftOut) {
        sentences.append(
            app::formatMessage(Msg::WorksheetLevelsLeftOut, {QString::number(*leftOut)}));
    }
    const QRectF room(page_.left(), heading.bottom() + millimetres(2), page_.width(),
                      page_.height());
    return textBlock(painter, font(kTextSize), room, wrapped, sentences.join(u' ')).bottom();
}

// The protocol's lines in columns as wide as the widest line needs, as many side by side as
// the page has room for, and as many rows as its height; a line too long for the page goes on
// in the next row.
void PaperPages::layOutProtocol()
{
    const QStringList lines = linesOf(content_.text);
    const QFontMetricsF metrics(font(kProtocolSize), &device_);
    const QFontMetricsF headingMetrics(font(kTextSize, true), &device_);
    protocolTop_ = headingMetrics.height() + millimetres(kGapBelowHeading);
    rowsPerColumn_ = std::max(
        1, static_cast<int>(std::floor((page_.height() - protocolTop_) / metrics.lineSpacing())));
    numberWidth_ = metrics.horizontalAdvance(QString(QString::number(lines.size()).size(), u'0'));
    const double gap = millimetres(kNumberGap);
    double textWidth = 0;
    for (const QString &line : lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    textWidth = std::clamp(textWidth, 1.0, std::max(1.0, page_.width() - numberWidth_ - gap));
    const double columnGap = millimetres(kColumnGap);
    columns_ =
        std::max(1, static_cast<int>(std::floor((page_.width() + columnGap) /
                                                (numberWidth_ + gap + textWidth + columnGap))));
    columnPitch_ = (page_.width() + columnGap) / columns_;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int number = static_cast<int>(i + 1);
        for (const QString &piece : piecesOf(lines[i], metrics, textWidth)) {
            rows_.push_back({number, piece});
            number = 0;
        }
    }
}

int PaperPages::pageCount() const
{
    const qsizetype perPage = static_cast<qsizetype>(rowsPerColumn_) * columns_;
    return 1 + static_cast<int>((static_cast<qsizetype>(rows_.size()) + perPage - 1) / perPage);
}

bool PaperPages::paint(int first, int last) const
{
    last = std::min(last, pageCount());
    first = std::clamp(first, 1, last);
    QPainter painter;
    if (!painter.begin(&device_)) {
        return false;
    }
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            device_.newPage();
        }
        if (page == 1) {
            paintFirstPage(painter);
        } else {
            paintProtocolPage(painter, page);
        }
    }
    return painter.end();
}

void PaperPages::paintFirstPage(QPainter &painter) const
{
    painter.save();
    firstHeading(&painter);
    painter.translate(drawing_.topLeft());
    const bool worksheet = first_ == FirstPage::NumberedTree;
    const int shownLine =
        worksheet ? static_cast<int>(content_.model.lines().size()) : content_.caretLine;
    fitted_.paint(painter, QTransform(), shownLine, paperPalette(), content_.look);
    if (worksheet) {
        painter.setFont(font(kNumberSize));
        const double padding = points(kNumberPadding);
        for (const BranchNumbers::Number &number : numbers_.numbers()) {
            painter.fillRect(number.box, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(number.box.left() + padding, number.box.bottom() - padding),
                             number.text);
        }
    }
    painter.restore();
}

void PaperPages::paintProtocolPage(QPainter &painter, int page) const
{
    painter.save();
    painter.setPen(Qt::black);
    textBlock(&painter, font(kTextSize, true), page_, Qt::AlignLeft | Qt::AlignTop,
              app::messageText(Msg::ProtocolHeading));
    textBlock(
        &painter, font(kTextSize), page_, Qt::AlignRight | Qt::AlignTop,
        app::formatMessage(Msg::PageNumber, {QString::number(page), QString::number(pageCount())}));
    const QFont protocol = font(kProtocolSize);
    const QFontMetricsF metrics(protocol, &device_);
    painter.setFont(protocol);
    const qsizetype perPage = static_cast<qsizetype>(rowsPerColumn_) * columns_;
    const qsizetype begin = (page - 2) * perPage;
    const qsizetype end = std::min(begin + perPage, static_cast<qsizetype>(rows_.size()));
    const double gap = millimetres(kNumberGap);
    for (qsizetype at = begin; at < end; ++at) {
        const Row &row = rows_[static_cast<std::size_t>(at)];
        const qsizetype place = at - begin;
        const double left =
            page_.left() + static_cast<double>(place / rowsPerColumn_) * columnPitch_;
        const double baseLine =
            page_.top() + protocolTop_ +
            static_cast<double>(place % rowsPerColumn_) * metrics.lineSpacing() + metrics.ascent();
        if (row.number > 0) {
            const QString number = QString::number(row.number);
            painter.drawText(
                QPointF(left + numberWidth_ - metrics.horizontalAdvance(number), baseLine), number);
        }
        painter.drawText(QPointF(left + numberWidth_ + gap, baseLine), row.text);
    }
    painter.restore();
}

} // namespace app
