// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ByteArraySink.h"
#include "drawing/PictureFormat.h"
#include "drawing/PictureWriter.h"
#include "drawing/ProtocolInput.h"

#include <QByteArray>

#include <sys/mman.h>
#include <unistd.h>

// The picture that the tool's `--svg -` draws of `protocol`, drawn in this process: the
// protocol read from a file descriptor, as from standard input. Raises runtime::Exception as
// the tool does. `backAtStart` learns whether the tool would warn that the turtle is not home.
inline QByteArray toolPicture(const QByteArray &protocol,
                              drawing::PictureFormat format = drawing::PictureFormat::Svg,
                              const drawing::PictureOptions &options = {},
                              bool *backAtStart = nullptr)
{
    struct Descriptor
    {
        int value = memfd_create("protocol", MFD_CLOEXEC);
        ~Descriptor() { ::close(value); }
    } input;
    if (::write(input.value, protocol.constData(), static_cast<std::size_t>(protocol.size())) !=
            protocol.size() ||
        ::lseek(input.value, 0, SEEK_SET) != 0) {
        return {};
    }
    drawing::ByteArraySink picture;
    drawing::ProtocolInput source(input.value, U'.');
    drawing::draw(source, *drawing::makeWriter(format, picture, options));
    if (backAtStart != nullptr) {
        *backAtStart = source.isBackAtStart();
    }
    return picture.bytes();
}
