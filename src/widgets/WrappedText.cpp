// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WrappedText.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

WrappedText::WrappedText(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedText::setWrapWidth(int width)
{
    wrapWidth_ = std::max(width, 1);
    updateGeometry();
}

int WrappedText::layOut(QTextLayout &layout, int width) const
{
    // QTextLayout breaks lines at line separators, not at line feeds.
    layout.setText(QString(text()).replace(u'\n', QChar::LineSeparator));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

// The sizes measured before hold for the text they were measured with.
void WrappedText::forgetSizes() const
{
    measuredText_ = text();
    naturalWidth_ = -1;
    heightWidth_ = -1;
}

// The width of the longest line when nothing wraps.
int WrappedText::naturalWidth() const
{
    if (text() != measuredText_) {
        forgetSizes();
    }
    if (naturalWidth_ < 0) {
        QTextLayout layout;
        layOut(layout, QWIDGETSIZE_MAX);
        qreal widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
        }
        naturalWidth_ = static_cast<int>(std::ceil(widest));
    }
    return naturalWidth_;
}

int WrappedText::heightForWidth(int width) const
{
    if (text() != measuredText_) {
        forgetSizes();
    }
    if (width != heightWidth_) {
        QTextLayout layout;
        height_ = layOut(layout, width);
        heightWidth_ = width;
    }
    return height_;
}

QSize WrappedText::sizeHint() const
{
    const int width = std::min(naturalWidth(), wrapWidth_);
    return {width, heightForWidth(width)};
}

// The text keeps the width it was given: a box never squeezes it into more lines.
QSize WrappedText::minimumSizeHint() const
{
    return sizeHint();
}

void WrappedText::paintEvent(QPaintEvent * /*event*/)
{
    QTextLayout layout;
    layOut(layout, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

void WrappedText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        forgetSizes();
    }
    QLabel::changeEvent(event);
}
