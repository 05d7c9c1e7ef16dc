// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll: the window that writes the turtle-graphics protocol of a recursive tree.

#include "app/DrawingWindowOpener.h"
#include "app/U_io.h"
#include "app/WindowSystem.h"

#include "widgets/PngResource.h"
#include "widgets/TApplication.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <csignal>
#include <new>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// MAINICON at 32 pixels, and beside it every other size of the icon among the resources.
QIcon programIcon()
{
    QIcon icon(pngResource(u":/MAINICON"_s));
    for (const QFileInfo &size : QDir(u":/icons"_s).entryInfoList(QDir::Files)) {
        icon.addPixmap(pngResource(size.filePath()));
    }
    return icon;
}

} // namespace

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
        QApplication::setWindowIcon(programIcon());
        QGuiApplication::setDesktopFileName(u"de.baumprotokoll.baumprotokoll"_s);
        application->createForm(Form1);
        new app::DrawingWindowOpener(*Form1, *Form1->Memo1, application->decimalSeparator());
    });
}
