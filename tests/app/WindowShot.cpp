// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// window-shot WINDOW-ID [PNG-FILE]: takes the picture of an X window as the X server holds
// it, prints how many of its pixels are ink (dark as the tree's lines in full colour), and
// saves it as PNG when a file is named.

#include <QImage>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Darker than this (of 255) is ink: the faint lines and the background are lighter.
constexpr int kInk = 96;

QImage windowPicture(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) {
        return {};
    }
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0U),
                            nullptr),
        &std::free);
    if (!image || image->depth != 24) {
        return {};
    }
    // A 24-bit visual of the virtual display: 32 bits a pixel, blue in the lowest byte.
    return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height,
                  QImage::Format_RGB32)
        .copy();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: window-shot WINDOW-ID [PNG-FILE]\n", stderr);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("window-shot: no X display\n", stderr);
        return 1;
    }
    const QImage picture =
        windowPicture(connection, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)));
    xcb_disconnect(connection);
    if (picture.isNull()) {
        std::fputs("window-shot: the window has no picture\n", stderr);
        return 1;
    }
    long ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ink += qGray(picture.pixel(x, y)) < kInk ? 1 : 0;
        }
    }
    std::printf("ink %ld\n", ink);
    if (argc == 3 && !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fputs("window-shot: the picture cannot be saved\n", stderr);
        return 1;
    }
    return 0;
}
