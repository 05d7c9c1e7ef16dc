// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingLegend.h"

#include "app/AppMessages.h"
#include "app/DrawingPainter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace app {

namespace {

// A sample of one mark on the drawing's background, three times as long as a line is high.
class Sample : public QWidget
{
public:
    explicit Sample(DrawingPainter::Mark mark) : mark_(mark) {}

    QSize sizeHint() const override
    {
        const int height = fontMetrics().height();
        return {3 * height, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        DrawingPainter::paintSample(painter, mark_, rect(), palette());
    }

private:
    DrawingPainter::Mark mark_;
};

} // namespace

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
        const int row = place / 2;
        const int column = 2 * (place % 2);
        grid->addWidget(new Sample(mark), row, column);
        grid->addWidget(new QLabel(messageText(text)), row, column + 1);
        ++place;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

} // namespace app
