// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LevelLegend.h"

#include "app/AppMessages.h"
#include "app/DrawingPainter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace app {

namespace {

// The levels side by side, so many a row.
constexpr int kPerRow = 4;

// A sample of one level's lines on the drawing's background.
class LevelSample : public QWidget
{
public:
    LevelSample(int level, const DrawingLook &look) : level_(level), look_(look) {}

    QSize sizeHint() const override
    {
        const int height = fontMetrics().height();
        return {2 * height, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        DrawingPainter::paintLevelSample(painter, level_, look_, rect(), palette());
    }

private:
    int level_;
    DrawingLook look_;
};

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
    for (int level = 1; level <= deepestLevel; ++level) {
        const int row = (level - 1) / kPerRow;
        const int column = 2 * ((level - 1) % kPerRow);
        grid_->addWidget(new LevelSample(level, look), row, column);
        grid_->addWidget(new QLabel(formatMessage(Msg::LegendLevel, {QString::number(level)})), row,
                         column + 1);
    }
}

} // namespace app
