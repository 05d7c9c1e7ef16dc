// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll: the window that writes the turtle-graphics protocol of a recursive tree.

#include "U_io.h"
#include "WindowSystem.h"

#include "widgets/TApplication.h"

#include "runtime/Messages.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <new>
#include <optional>

using namespace Qt::Literals::StringLiterals;

int main(int /*argc*/, char *argv[])
{
    // Without a window system there is nothing to show: one line on standard error, exit
    // code 255.
    std::optional<TApplication> application;
    try {
        const WindowSystem windowSystem(argv[0]);
        application.emplace(argv[0]);
        windowSystem.requireScreen();
    } catch (const std::bad_alloc &) {
        // Without an application object there is no box to show it in.
        const QByteArray message =
            (runtime::messageText(runtime::Msg::OutOfMemory) + u".\n"_s).toUtf8();
        std::fwrite(message.constData(), 1, static_cast<std::size_t>(message.size()), stderr);
        return 1;
    }
    return application->run([&application] {
        QApplication::setWindowIcon(QIcon(u":/MAINICON"_s));
        QGuiApplication::setDesktopFileName(u"de.baumprotokoll.baumprotokoll"_s);
        application->createForm(Form1);
    });
}
