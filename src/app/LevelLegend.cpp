// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LevelLegend.h"

#include "app/AppMessages.h"
#include "app/DrawingPainter.h"
#include "app/LegendSample.h"

#include "drawing/LevelLooks.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace app {

namespace {

// The levels side by side, so many a row.
constexpr int kPerRow = 4;
// The levels shown one by one: twice through the colours. A protocol written by hand may nest
// its calls thousands deep; the deeper levels take the same colours again, which one line says.
constexpr int kMostLevels = 2 * static_cast<int>(drawing::LevelLooks::kColours.size());

} // namespace

LevelLegend::LevelLegend(QWidget *parent) : QWidget(parent), grid_(new QGridLayout(this))
{
    setAccessibleName(messageText(Msg::LevelLegendName));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setVerticalSpacing(2);
}

void LevelLegend::showLevels(int deepestLevel, const DrawingLook &look)
{
    if (deepestLevel == levels_ && look.colouredLevels == look_.colouredLevels) {
        return;
    }
    levels_ = deepestLevel;
    look_ = look;
    while (QLayoutItem *item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int shown = std::min(deepestLevel, kMostLevels);
    for (int level = 1; level <= shown; ++level) {
        const int row = (level - 1) / kPerRow;
        const int column = 2 * ((level - 1) % kPerRow);
        const auto paint = [level, look](QPainter &painter, const QRectF &box,
                                         const QPalette &palette) {
            DrawingPainter::paintLevelSample(painter, level, look, box, palette);
        };
        grid_->addWidget(new LegendSample(2, paint), row, column);
        grid_->addWidget(new QLabel(formatMessage(Msg::LegendLevel, {QString::number(level)})), row,
                         column + 1);
    }
    if (deepestLevel > shown) {
        const QString further = formatMessage(
            Msg::LegendFurtherLevels, {QString::number(shown + 1), QString::number(deepestLevel)});
        grid_->addWidget(new QLabel(further), (shown - 1) / kPerRow + 1, 0, 1, 2 * kPerRow);
    }
}

} // namespace app
