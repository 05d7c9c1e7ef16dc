// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// text-width FAMILY POINTS TEXT: how many pixels TEXT takes at 96 pixels per inch in the bold
// face of FAMILY at POINTS points, as a window manager's title font draws it. It needs no
// display: QT_QPA_PLATFORM=offscreen.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: text-width FAMILY POINTS TEXT\n", stderr);
        return 2;
    }
    const QGuiApplication application(argc, argv);
    QFont font(QString::fromLocal8Bit(argv[1]));
    font.setPointSizeF(std::strtod(argv[2], nullptr));
    font.setBold(true);
    const QFontMetrics metrics(font);
    std::printf("%d\n", metrics.horizontalAdvance(QString::fromLocal8Bit(argv[3])));
    return 0;
}
