// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends a program whose window system it cannot start (no display, a platform it does not
// have, such as QT_QPA_PLATFORM=wayland or =bogus) with several lines of its own and an
// abort. While a WindowSystem lives, around the creation of the application object, that end
// is one German line on standard error and exit code 255 instead. What Qt says on the way
// is held back, and passed on only when the start succeeds.
class WindowSystem
{
public:
    explicit WindowSystem(const char *programPath);
    ~WindowSystem();
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;
};
