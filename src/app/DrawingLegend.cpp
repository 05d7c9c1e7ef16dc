// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingLegend.h"

#include "app/AppMessages.h"
#include "app/DrawingPainter.h"
#include "app/LegendSample.h"

#include <QGridLayout>
#include <QLabel>

namespace app {

// Lays out six samples with their texts in two side-by-side pairs of columns, filled row by row;
// each sample is drawn by DrawingPainter::paintSample.
DrawingLegend::DrawingLegend(QWidget *parent) : QWidget(parent)
{
    using Mark = DrawingPainter::Mark;
    const std::pair<Mark, Msg> entries[] = {
        {Mark::Drawn, Msg::LegendDrawn},     {Mark::Later, Msg::LegendLater},
        {Mark::Line, Msg::LegendLine},       {Mark::Call, Msg::LegendCall},
        {Mark::WayBack, Msg::LegendWayBack}, {Mark::Turtle, Msg::LegendTurtle},
    };
    setAccessibleName(messageText(Msg::LegendName));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    int place = 0;
    for (const auto &[mark, text] : entries) {
        // Samples take columns 0 and 2, their texts 1 and 3: place 3 gives row 1, column 2, with
        // its text in column 3.
        const int row = place / 2;
        const int column = 2 * (place % 2);
        // The mark is captured by value, so the function does not depend on the loop's variables.
        const auto paint = [mark](QPainter &painter, const QRectF &box, const QPalette &palette) {
            DrawingPainter::paintSample(painter, mark, box, palette);
        };
        grid->addWidget(new LegendSample(3, paint), row, column);
        grid->addWidget(new QLabel(messageText(text)), row, column + 1);
        ++place;
    }
    // Spare width goes equally to the two text columns.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

} // namespace app
