// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

// What the program tells the X window system beyond what Qt does; elsewhere nothing happens.

// Whether the program talks to an X server and has lost the connection to it.
bool x11ConnectionBroken();

// Qt names a window's icon in _NET_WM_ICON_NAME only; window managers and pagers that predate
// that property read WM_ICON_NAME, which gets the window's icon text too.
void writeX11IconName(QWidget &window);

// The close request that a window manager sends (WM_DELETE_WINDOW), seen before Qt drops it
// because a box blocks the window: `closeLater` decides whether it is kept for later.
class X11CloseRequests : public QAbstractNativeEventFilter
{
public:
    using CloseLater = std::function<bool(QWidget &window)>;

    explicit X11CloseRequests(CloseLater closeLater);
    ~X11CloseRequests() override;
    X11CloseRequests(const X11CloseRequests &) = delete;
    X11CloseRequests &operator=(const X11CloseRequests &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    CloseLater closeLater_;
    unsigned protocols_ = 0;
    unsigned deleteWindow_ = 0;
};
