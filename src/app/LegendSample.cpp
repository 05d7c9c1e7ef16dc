// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LegendSample.h"

#include <QPainter>

namespace app {

// Paints a small strip by filling it with the palette's base colour and calling the given paint
// function over it; its size follows the font's height.
LegendSample::LegendSample(int linesLong, Paint paint, QWidget *parent)
    : QWidget(parent), linesLong_(linesLong), paint_(std::move(paint))
{}

QSize LegendSample::sizeHint() const
{
    // A font 16 pixels high and linesLong_ 2 give 32 by 16.
    const int height = fontMetrics().height();
    return {linesLong_ * height, height};
}

void LegendSample::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    paint_(painter, rect(), palette());
}

} // namespace app
