// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace app {

// The window system under the program, from before the application object exists to the
// end. Qt ends a program whose window system it cannot start (no display, a platform it does
// not have, such as QT_QPA_PLATFORM=bogus, or one without a screen, such as linuxfb without a
// frame buffer) with several lines of its own and an abort, and one whose X server goes away
// with an English line. Here each ends with one German line on standard error and exit code
// 255, as does a start without the memory that Qt needs: Qt and the libraries below it do not
// survive running short of it (they crash, or wait forever for a thread that could not
// start), so the program starts only with room for them, and ends as soon as Qt reports
// anything while memory is short. What Qt and those libraries say while the window system
// starts is held back, and passed on only when the start succeeds.
//
// Unless QT_QPA_PLATFORM names a platform, the window system is chosen here: X11 wherever
// DISPLAY is set, also under a Wayland desktop (through XWayland), because only X11 lets a
// window be shown at its designed position on the screen; Wayland where only WAYLAND_DISPLAY
// is set.
//
// Where no D-Bus session bus runs, Qt's accessibility bridge would have one started
// (dbus-launch), which stays when the program ends: it is kept from that, and finds no bus.
class WindowSystem
{
public:
    explicit WindowSystem(const char *programPath);
    ~WindowSystem();
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;

    // Call once the application object exists: without a screen there is nowhere to show the
    // window, and the program ends as above. Otherwise the start is over, and what was held
    // back is passed on.
    void requireScreen();

    [[noreturn]] void endForLackOfMemory() const;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &text);
    void chooseWindowSystem();
    void holdBackStandardError();
    void releaseStandardError();
    [[noreturn]] void endWithoutWindowSystem() const;
    [[noreturn]] void endWith(const QString &message) const;

    // The one window system, for Qt's message handler, which is a plain function.
    static WindowSystem *current_;

    QString programName_;
    QString chosenBy_; // the setting that chose the window system, as messages name it
    bool waylandChosen_ = false;
    bool started_ = false;
    QByteArray heldBack_;        // what Qt said while the window system started
    int realStandardError_ = -1; // standard error, while the libraries' output is held back
    int heldBackOutput_ = -1;    // where that output goes meanwhile
    QtMessageHandler qtHandler_ = nullptr; // Qt's own, which writes once the start is over
};

} // namespace app
