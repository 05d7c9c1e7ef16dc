// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll: the window that writes the turtle-graphics protocol of a recursive tree.

#include "U_io.h"

#include "widgets/TApplication.h"
#include "widgets/WindowSystem.h"

#include "runtime/Messages.h"

#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// Without a display there is nothing to show: one line on standard error, exit code 255.
int reportNoWindowSystem(const char *programPath, const QString &where)
{
    const QString message =
        runtime::formatMessage(runtime::Msg::NoWindowSystem,
                               {QFileInfo(QString::fromLocal8Bit(programPath)).fileName(), where});
    std::fputs((message + u'\n').toLocal8Bit().constData(), stderr);
    return 255;
}

} // namespace

int main(int /*argc*/, char *argv[])
{
    QString where;
    if (!WindowSystem::reachable(&where)) {
        return reportNoWindowSystem(argv[0], where);
    }
    TApplication application(argv[0]);
    return application.run([&application] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
        QGuiApplication::setDesktopFileName(QStringLiteral("de.baumprotokoll.Baumprotokoll"));
        application.createForm(Form1);
    });
}
