// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// close-window WINDOW-ID: asks an X client to close one of its windows, as a window manager
// does when the user clicks the close box.

#include "common/CloseRequest.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: close-window WINDOW-ID\n", stderr);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("close-window: no X display\n", stderr);
        return 1;
    }
    requestClose(connection, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)));
    xcb_disconnect(connection);
    return 0;
}
