// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll: the window that writes the turtle-graphics protocol of a recursive tree.

#include "app/AfterFirstFrame.h"
#include "app/DrawingWindowOpener.h"
#include "app/ProgramIcon.h"
#include "app/U_io.h"
#include "app/WindowSystem.h"

#include "widgets/TApplication.h"

#include <QApplication>
#include <QIcon>

#include <csignal>
#include <new>
#include <optional>

using namespace Qt::Literals::StringLiterals;

int main(int /*argc*/, char *argv[])
{
    // A file that would grow beyond the file-size limit (ulimit -f) is then not written, and
    // the error box says why, instead of the program ending at the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without a window system there is nothing to show: one line on standard error, exit
    // code 255.
    app::WindowSystem windowSystem(argv[0]);
    std::optional<TApplication> application;
    try {
        application.emplace(argv[0]);
    } catch (const std::bad_alloc &) {
        windowSystem.endForLackOfMemory();
    }
    windowSystem.requireScreen();
    return application->run([&application] {
        QGuiApplication::setDesktopFileName(u"de.baumprotokoll.baumprotokoll"_s);
        application->createForm(Form1);
        new app::DrawingWindowOpener(*Form1, *Form1->Memo1, application->decimalSeparator());
        // The window manager shows the icon a moment after the form.
        new app::AfterFirstFrame(*Form1,
                                 [] { QApplication::setWindowIcon(app::ProgramIcon().icon()); });
    });
}
