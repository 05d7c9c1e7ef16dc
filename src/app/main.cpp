// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll: the window that writes the turtle-graphics protocol of a recursive tree.

#include "U_io.h"
#include "WindowSystem.h"

#include "widgets/TApplication.h"

#include <QApplication>
#include <QIcon>

#include <optional>

int main(int /*argc*/, char *argv[])
{
    // Without a window system there is nothing to show: one line on standard error, exit
    // code 255.
    std::optional<TApplication> application;
    {
        const WindowSystem windowSystem(argv[0]);
        application.emplace(argv[0]);
    }
    return application->run([&application] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
        QGuiApplication::setDesktopFileName(QStringLiteral("de.baumprotokoll.Baumprotokoll"));
        application->createForm(Form1);
    });
}
