// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowSystem.h"

#include "app/AppMessages.h"

#include "widgets/TApplication.h"
#include "widgets/X11Window.h"

#include "runtime/FileDescriptor.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace app {

WindowSystem *WindowSystem::current_ = nullptr;

namespace {

// What Qt needs beyond the program's own libraries to start its window system and show the
// window, with room to spare: measured at about 30 MiB under Xvfb, threads included.
constexpr std::size_t kRoomToStart = std::size_t{96} << 20;
// When Qt reports something and less than this is left, it is running short.
constexpr std::size_t kRoomToGoOn = std::size_t{16} << 20;

// Whether `bytes` more of address space and of data can be had: they are mapped and given
// back at once, never touched.
bool hasRoom(std::size_t bytes)
{
    void *room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        return false;
    }
    munmap(room, bytes);
    return true;
}

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Without DBUS_SESSION_BUS_ADDRESS and without a user bus in the runtime folder, libdbus
// would start a session bus for whoever asks (dbus-launch --autolaunch), and that bus would
// outlive the program. An address that no transport takes leaves the askers without a bus;
// a bus that runs is used as ever.
void keepDBusFromStartingABus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus = {};
    if (!runtimeFolder.isEmpty() && stat((runtimeFolder + "/bus").constData(), &bus) == 0 &&
        S_ISSOCK(bus.st_mode)) {
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace

WindowSystem::WindowSystem(const char *programPath)
    : programName_(QFileInfo(QString::fromLocal8Bit(programPath)).fileName())
{
    current_ = this;
    chooseWindowSystem();
    if (!hasRoom(kRoomToStart)) {
        endForLackOfMemory();
    }
    keepDBusFromStartingABus();
    holdBackStandardError();
    qtHandler_ = qInstallMessageHandler(handleMessage);
}

WindowSystem::~WindowSystem()
{
    qInstallMessageHandler(qtHandler_);
    releaseStandardError();
    current_ = nullptr;
}

// X11 wherever there is an X display, Wayland where there is only a Wayland display. A
// platform that QT_QPA_PLATFORM names is the user's choice and stays.
void WindowSystem::chooseWindowSystem()
{
    const QString platform = environment("QT_QPA_PLATFORM");
    const QString display = environment("DISPLAY");
    const QString waylandDisplay = environment("WAYLAND_DISPLAY");
    if (!platform.isEmpty()) {
        waylandChosen_ = platform.startsWith(u"wayland"_s);
        chosenBy_ = platform.startsWith(u"xcb"_s) ? u"DISPLAY="_s + display
                                                  : u"QT_QPA_PLATFORM="_s + platform;
    } else if (display.isEmpty() && !waylandDisplay.isEmpty()) {
        waylandChosen_ = true;
        chosenBy_ = u"WAYLAND_DISPLAY="_s + waylandDisplay;
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else {
        waylandChosen_ = false;
        chosenBy_ = display.isEmpty() ? app::messageText(app::Msg::NoDisplayVariable)
                                      : u"DISPLAY="_s + display;
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// The libraries below Qt (Wayland's, for one) write to standard error directly; until the
// window system runs, that goes to an anonymous file instead.
void WindowSystem::holdBackStandardError()
{
    std::fflush(stderr);
    heldBackOutput_ = memfd_create("baumprotokoll-start", MFD_CLOEXEC);
    if (heldBackOutput_ < 0) {
        return;
    }
    realStandardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStandardError_ < 0 || dup2(heldBackOutput_, STDERR_FILENO) < 0) {
        // Without a copy of standard error, the libraries write to it as they like.
        if (realStandardError_ >= 0) {
            close(realStandardError_);
        }
        close(heldBackOutput_);
        heldBackOutput_ = -1;
    }
}

// Gives standard error back, with what was held back, the libraries' and Qt's.
void WindowSystem::releaseStandardError()
{
    if (heldBackOutput_ >= 0) {
        std::fflush(stderr);
        dup2(realStandardError_, STDERR_FILENO);
        close(realStandardError_);
        char buffer[4096];
        ssize_t count = 0;
        lseek(heldBackOutput_, 0, SEEK_SET);
        while ((count = runtime::readSome(heldBackOutput_, buffer, sizeof buffer)) > 0) {
            runtime::writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(count));
        }
        close(heldBackOutput_);
        heldBackOutput_ = -1;
    }
    runtime::writeAll(STDERR_FILENO, heldBack_.constData(),
                      static_cast<std::size_t>(heldBack_.size()));
    heldBack_.clear();
}

void WindowSystem::requireScreen()
{
    if (QGuiApplication::primaryScreen() == nullptr) {
        endWithoutWindowSystem();
    }
    started_ = true;
    releaseStandardError();
}

void WindowSystem::endWith(const QString &message) const
{
    const QByteArray line = (message + u'\n').toLocal8Bit();
    const int file = heldBackOutput_ < 0 ? STDERR_FILENO : realStandardError_;
    runtime::writeAll(file, line.constData(), static_cast<std::size_t>(line.size()));
    std::_Exit(255);
}

void WindowSystem::endForLackOfMemory() const
{
    endWith(app::formatMessage(app::Msg::NoMemoryForWindowSystem, {programName_}));
}

void WindowSystem::endWithoutWindowSystem() const
{
    if (!hasRoom(kRoomToGoOn)) {
        endForLackOfMemory();
    }
    const bool pluginMissing =
        waylandChosen_ && heldBack_.contains("Could not find the Qt platform plugin \"wayland");
    endWith(app::formatMessage(pluginMissing ? app::Msg::NoWaylandPlugin : app::Msg::NoWindowSystem,
                               {programName_, chosenBy_}));
}

void WindowSystem::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                 const QString &text)
{
    WindowSystem &self = *current_;
    // A Qt that reports something while memory is short may be about to wait forever for a
    // thread it could not start.
    if (!hasRoom(kRoomToGoOn)) {
        self.endForLackOfMemory();
    }
    if (!self.started_) {
        if (type == QtFatalMsg) {
            // Qt would abort after this message: the window system cannot start.
            self.endWithoutWindowSystem();
        }
        self.heldBack_ += (qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit();
        return;
    }
    // Qt tells that its X server is gone, and ends the program with exit code 1. (Once the
    // application object is going, so is the connection.)
    if (Application != nullptr && x11ConnectionBroken()) {
        self.endWith(
            app::formatMessage(app::Msg::WindowSystemLost, {self.programName_, self.chosenBy_}));
    }
    self.qtHandler_(type, context, text);
}

} // namespace app
