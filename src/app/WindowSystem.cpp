// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include "runtime/Messages.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

QString programName;
QByteArray heldBack; // what Qt said while the window system started

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Which setting chose the window system: QT_QPA_PLATFORM when it names one other than X11,
// otherwise the X display.
QString where()
{
    const QString platform = environment("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb"_s)) {
        return u"QT_QPA_PLATFORM="_s + platform;
    }
    return u"DISPLAY="_s + environment("DISPLAY");
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldBack += (qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit();
        return;
    }
    // Qt would abort after this message: the window system cannot start.
    const QString message =
        runtime::formatMessage(runtime::Msg::NoWindowSystem, {programName, where()});
    const QByteArray line = (message + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(255);
}

} // namespace

WindowSystem::WindowSystem(const char *programPath)
{
    programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    qInstallMessageHandler(holdBack);
}

WindowSystem::~WindowSystem()
{
    qInstallMessageHandler(nullptr);
    std::fwrite(heldBack.constData(), 1, static_cast<std::size_t>(heldBack.size()), stderr);
    heldBack.clear();
}
