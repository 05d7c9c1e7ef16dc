// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DrawingLook.h"

#include <QWidget>

class QGridLayout;

namespace app {

// The colours of the levels as the drawing shows them, "Ebene 1" to "Ebene n", each beside
// a sample of its lines; shown while the drawing tells the levels apart.
class LevelLegend : public QWidget
{
    Q_OBJECT

public:
    explicit LevelLegend(QWidget *parent = nullptr);

    // The levels from 1 to `deepestLevel` in `look`.
    void showLevels(int deepestLevel, const DrawingLook &look);
    int levels() const { return levels_; }

private:
    QGridLayout *grid_;
    int levels_ = 0;
    DrawingLook look_;
};

} // namespace app
