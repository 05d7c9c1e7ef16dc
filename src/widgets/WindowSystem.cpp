// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowSystem.h"

#include <QDir>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Finds out whether a display can be reached: QT_QPA_PLATFORM decides which checks count, then a
// trial X connection is made or a Wayland socket looked up.
QString environment(const char *name)
{
    return QString::fromLocal8Bit(std::getenv(name));
}

bool xServerAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, and that must be released too.
    xcb_disconnect(connection);
    return answers;
}

bool waylandSocketExists()
{
    const QString display = environment("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        return false;
    }
    return QFileInfo::exists(QDir(environment("XDG_RUNTIME_DIR")).filePath(display));
}

} // namespace

bool WindowSystem::reachable(QString *where)
{
    const QString platform = environment("QT_QPA_PLATFORM");
    *where = u"DISPLAY="_s + environment("DISPLAY");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb"_s)) {
        return true;
    }
    // When xcb is asked for by name, a Wayland socket doesn't help.
    return xServerAnswers() || (platform.isEmpty() && waylandSocketExists());
}
