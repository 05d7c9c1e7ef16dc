// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include "app/AppMessages.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

QString programName;
QString chosenBy;           // the setting that chose the window system, as the message names it
bool waylandChosen;         // whether that window system is Wayland
QByteArray heldBack;        // what Qt said while the window system started
int realStandardError = -1; // standard error, while the libraries' own output is held back
int heldBackOutput = -1;    // where that output goes meanwhile

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// X11 wherever there is an X display, Wayland where there is only a Wayland display. A
// platform that QT_QPA_PLATFORM names is the user's choice and stays.
void chooseWindowSystem()
{
    const QString platform = environment("QT_QPA_PLATFORM");
    const QString display = environment("DISPLAY");
    const QString waylandDisplay = environment("WAYLAND_DISPLAY");
    if (!platform.isEmpty()) {
        waylandChosen = platform.startsWith(u"wayland"_s);
        chosenBy = platform.startsWith(u"xcb"_s) ? u"DISPLAY="_s + display
                                                 : u"QT_QPA_PLATFORM="_s + platform;
    } else if (display.isEmpty() && !waylandDisplay.isEmpty()) {
        waylandChosen = true;
        chosenBy = u"WAYLAND_DISPLAY="_s + waylandDisplay;
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else {
        waylandChosen = false;
        chosenBy = u"DISPLAY="_s + display;
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// The libraries below Qt (Wayland's, for one) write to standard error directly; until the
// window system runs, that goes to an anonymous file instead.
void holdBackStandardError()
{
    std::fflush(stderr);
    heldBackOutput = memfd_create("baumprotokoll-start", MFD_CLOEXEC);
    if (heldBackOutput < 0) {
        return;
    }
    realStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStandardError < 0 || dup2(heldBackOutput, STDERR_FILENO) < 0) {
        // Without a copy of standard error, the libraries write to it as they like.
        if (realStandardError >= 0) {
            close(realStandardError);
        }
        close(heldBackOutput);
        heldBackOutput = -1;
    }
}

void writeAll(int file, const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(file, bytes, size);
        if (written <= 0) {
            return; // nothing more can be told on a standard error that takes nothing
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Gives standard error back, with what was held back in the anonymous file.
void releaseStandardError()
{
    if (heldBackOutput < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(realStandardError, STDERR_FILENO);
    close(realStandardError);
    char buffer[4096];
    ssize_t count = 0;
    lseek(heldBackOutput, 0, SEEK_SET);
    while ((count = read(heldBackOutput, buffer, sizeof buffer)) > 0) {
        writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(count));
    }
    close(heldBackOutput);
    heldBackOutput = -1;
}

[[noreturn]] void endWithoutWindowSystem()
{
    const bool pluginMissing =
        waylandChosen && heldBack.contains("Could not find the Qt platform plugin \"wayland");
    const QString message =
        app::formatMessage(pluginMissing ? app::Msg::NoWaylandPlugin : app::Msg::NoWindowSystem,
                           {programName, chosenBy});
    const QByteArray line = (message + u'\n').toLocal8Bit();
    const int file = heldBackOutput < 0 ? STDERR_FILENO : realStandardError;
    writeAll(file, line.constData(), static_cast<std::size_t>(line.size()));
    std::_Exit(255);
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldBack += (qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit();
        return;
    }
    // Qt would abort after this message: the window system cannot start.
    endWithoutWindowSystem();
}

} // namespace

WindowSystem::WindowSystem(const char *programPath)
{
    programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    chooseWindowSystem();
    holdBackStandardError();
    qInstallMessageHandler(holdBack);
}

WindowSystem::~WindowSystem()
{
    qInstallMessageHandler(nullptr);
    releaseStandardError();
    std::fwrite(heldBack.constData(), 1, static_cast<std::size_t>(heldBack.size()), stderr);
    heldBack.clear();
}

void WindowSystem::requireScreen() const
{
    if (QGuiApplication::primaryScreen() == nullptr) {
        endWithoutWindowSystem();
    }
}
