// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointF>

#include <algorithm>

// How a pixel of the drawing looks, from the least telling to the most.
enum class Ink
{
    Nothing, // the background
    Faint,   // between the background and the text, as the lines after the caret's
    Band,    // bluish, as the band of the caret's call
    Full,    // as the text, as the lines up to the caret's
    Turtle,  // green, as the turtle
    Line,    // red, as the caret line's own segment
};

// A dark palette, as dark desktop themes give.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
    palette.setColor(QPalette::Highlight, QColor(40, 90, 160));
    return palette;
}

// How much of the way from the background's lightness to the text's `colour` goes.
inline double contrastOf(const QColor &colour, const QPalette &palette)
{
    const int base = palette.color(QPalette::Base).lightness();
    const int text = palette.color(QPalette::Text).lightness();
    return static_cast<double>(colour.lightness() - base) / (text - base);
}

inline Ink inkOf(const QColor &colour, const QPalette &palette)
{
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    if (r > 180 && g < 130 && b < 100) {
        return Ink::Line;
    }
    if (g > r + 60 && g > b + 40) {
        return Ink::Turtle;
    }
    if (b > r + 30) {
        return Ink::Band;
    }
    const double contrast = contrastOf(colour, palette);
    return contrast > 0.6 ? Ink::Full : contrast > 0.1 ? Ink::Faint : Ink::Nothing;
}

// The most telling ink within a pixel of `place`: a line of 1.5 pixels may lie between two.
inline Ink inkAt(const QImage &image, QPointF place, const QPalette &palette)
{
    Ink most = Ink::Nothing;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint pixel = place.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(pixel)) {
                most = std::max(most, inkOf(image.pixelColor(pixel), palette));
            }
        }
    }
    return most;
}
