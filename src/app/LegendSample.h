// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace app {

// A legend's sample of what the drawing shows, on the drawing's background: as high as a line
// of text and `linesLong` times as long.
class LegendSample : public QWidget
{
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter &, const QRectF &box, const QPalette &)>;

    LegendSample(int linesLong, Paint paint, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int linesLong_;
    Paint paint_;
};

} // namespace app
