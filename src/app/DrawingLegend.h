// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace app {

// What the drawing's lines and marks mean, each beside a sample of it as the drawing shows
// it: lines drawn and not drawn yet, the caret line's segment, the band of its call, the
// way back of an RW line, the turtle.
class DrawingLegend : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingLegend(QWidget *parent = nullptr);
};

} // namespace app
