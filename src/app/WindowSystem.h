// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends a program whose window system it cannot start (no display, a platform it does not
// have, such as QT_QPA_PLATFORM=bogus, or one without a screen, such as linuxfb without a
// frame buffer) with several lines of its own and an abort. While a WindowSystem lives,
// around the creation of the application object, that end is one German line on standard
// error and exit code 255 instead. What Qt and the libraries below it say on the way is held
// back, and passed on only when the start succeeds.
//
// Unless QT_QPA_PLATFORM names a platform, the window system is chosen here: X11 wherever
// DISPLAY is set, also under a Wayland desktop (through XWayland), because only X11 lets a
// window be shown at its designed position on the screen; Wayland where only WAYLAND_DISPLAY
// is set.
class WindowSystem
{
public:
    explicit WindowSystem(const char *programPath);
    ~WindowSystem();
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;

    // Call once the application object exists: without a screen there is nowhere to show the
    // window, and the program ends as above.
    void requireScreen() const;
};
