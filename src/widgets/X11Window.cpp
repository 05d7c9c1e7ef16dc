// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/X11Window.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// Talks to the X server over Qt's own connection, to detect its loss, write a window's icon name
// and catch close requests. x11Connection() gives null on other platforms, and the functions here
// then do nothing. X11CloseRequests looks up its two atoms before it installs itself as an event
// filter, which compares each client message with them.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != u"xcb"_s) {
        return nullptr;
    }
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it doesn't exist yet. Waiting for the reply
    // costs a round trip.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

} // namespace

bool x11ConnectionBroken()
{
    xcb_connection_t *connection = x11Connection();
    // No X connection at all doesn't count as a broken one.
    return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

void writeX11IconName(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    const QString name = window.windowIconText();
    if (connection == nullptr || name.isEmpty()) {
        return;
    }
    // The property's classic type is Latin-1; other names go as UTF-8, which current window
    // managers read.
    const bool latin1 =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 256; });
    // "Ö" is U+00D6, below 256, and goes as one byte; a name with "€", U+20AC, goes as UTF-8
    // throughout.
    const QByteArray bytes = latin1 ? name.toLatin1() : name.toUtf8();
    const xcb_atom_t type = latin1 ? xcb_atom_t{XCB_ATOM_STRING} : atom(connection, "UTF8_STRING");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_ICON_NAME, type, 8,
                        static_cast<uint32_t>(bytes.size()), bytes.constData());
    // xcb buffers requests; without the flush the name could wait there.
    xcb_flush(connection);
}

X11CloseRequests::X11CloseRequests(CloseLater closeLater) : closeLater_(std::move(closeLater))
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    protocols_ = atom(connection, "WM_PROTOCOLS");
    deleteWindow_ = atom(connection, "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11CloseRequests::~X11CloseRequests()
{
    // The application object may be gone before this one.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11CloseRequests::nativeEventFilter(const QByteArray &eventType, void *message,
                                         qintptr * /*result*/)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as close requests are: 161 & 0x7F is 33, a
    // client message.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // data32 is meaningful only in format 32, so that is checked first.
    if (client->format != 32 || client->type != protocols_ ||
        client->data.data32[0] != deleteWindow_) {
        return false;
    }
    QWidget *window = QWidget::find(static_cast<WId>(client->window));
    // True ends the event here, so Qt doesn't see it; for a window Qt doesn't know, or when
    // closeLater_ declines, Qt handles it as usual.
    return window != nullptr && closeLater_(*window);
}
