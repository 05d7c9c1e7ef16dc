// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BranchNumbers.h"
#include "app/DrawingLook.h"
#include "app/DrawingPainter.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace drawing {
class ProtocolModel;
}

namespace app {

// What the drawing window puts on paper: its model, the look of the levels it paints in, the
// line it shows for the caret, the line below the drawing, and the protocol's text.
struct PaperContent
{
    const drawing::ProtocolModel &model;
    const DrawingLook &look;
    int caretLine = 0;
    QString status;
    QString text;
};

// The one place that lays out the pages on paper, for a printer and a PDF document alike:
// a first page, and, when asked for, the protocol's lines with their numbers in columns on
// the pages after it. The first page shows the drawing as the window shows it, with the
// line below it; or, on a worksheet, the tree in full with each branch numbered by its VW
// line (BranchNumbers), under a heading, a line for the pupil's name and what the numbers
// mean. The drawing is painted through the window's DrawingPainter, whose pens are as wide
// in the device's pixels as on a screen: the device has kResolution pixels an inch, at
// which they are as wide on paper as on a screen of the usual density.
class PaperPages
{
public:
    static constexpr int kResolution = 96;
    // The margin around the pages, in millimetres, which every printer leaves blank.
    static constexpr double kMargin = 15;

    enum class FirstPage
    {
        Drawing,      // as the window shows it
        NumberedTree, // a worksheet's
    };

    // `content` must outlive the pages, and so must `device`.
    PaperPages(QPagedPaintDevice &device, const PaperContent &content, FirstPage first,
               bool withProtocol);

    int pageCount() const;
    // On a worksheet, the first level whose branches go without numbers.
    std::optional<int> firstLevelLeftOut() const { return numbers_.firstLevelLeftOut(); }

    // Paints the pages from `first` to `last`, counted from 1 and kept within the pages
    // there are. False when the device cannot be painted on (a printer that takes no job).
    bool paint(int first = 1, int last = std::numeric_limits<int>::max()) const;

private:
    // A row of the protocol's columns: a line with its number, or the rest of a line too
    // long for a column, without.
    struct Row
    {
        int number = 0;
        QString text;
    };

    double points(double size) const;
    double millimetres(double size) const;
    QFont font(double points, bool bold = false) const;
    QRectF textBlock(QPainter *painter, const QFont &font, const QRectF &room, int flags,
                     const QString &text) const;
    double firstHeading(QPainter *painter) const;
    void layOutProtocol();
    void paintFirstPage(QPainter &painter) const;
    void paintProtocolPage(QPainter &painter, int page) const;

    QPagedPaintDevice &device_;
    const PaperContent &content_;
    FirstPage first_;
    bool withProtocol_;
    QRectF page_;    // where the pages are painted, within their margins
    QRectF drawing_; // where the first page's drawing goes
    DrawingPainter fitted_;
    BranchNumbers numbers_;
    std::vector<Row> rows_;
    int rowsPerColumn_ = 1;
    int columns_ = 1;
    double numberWidth_ = 0;
    double columnPitch_ = 0;
    double protocolTop_ = 0;
};

} // namespace app
