// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a Qt 6 Widgets program does to show a window.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(679, 483);
    QPushButton button(u"Protokoll zur Kochkurve"_s, &window);
    button.setGeometry(24, 8, 169, 33);
    window.show();
    return QApplication::exec();
}
