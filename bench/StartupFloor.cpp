// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a plain Qt window as large as baumprotokoll's, with the same kinds
// of widgets at the same places in the same font, shown at once.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Form1"_s);
    QFont font(u"DejaVu Sans Condensed"_s);
    font.setPixelSize(14);
    window.setFont(font);
    window.resize(679, 483);

    QLabel n(u"n ="_s, &window);
    n.setGeometry(208, 8, 20, 16);
    QLabel length(u"Startlänge:"_s, &window);
    length.setGeometry(208, 48, 70, 16);
    QLabel factor(u"Verkleinerungsfaktor:"_s, &window);
    factor.setGeometry(208, 88, 137, 16);
    QPushButton button(u"Protokoll zur Kochkurve"_s, &window);
    button.setGeometry(24, 8, 169, 33);
    QPlainTextEdit memo(u"Protokoll"_s, &window);
    memo.setGeometry(24, 48, 169, 313);
    QLineEdit depth(u"1"_s, &window);
    depth.setGeometry(232, 8, 49, 26);
    QLineEdit start(u"30"_s, &window);
    start.setGeometry(288, 48, 121, 24);
    QLineEdit reduction(u"1"_s, &window);
    reduction.setGeometry(352, 88, 121, 24);

    window.show();
    return QApplication::exec();
}
