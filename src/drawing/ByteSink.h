// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace drawing {

// Where the bytes of a picture go: the tool's standard output, or the memory of a file the
// window saves.
class ByteSink
{
public:
    virtual ~ByteSink() = default;

    // Raises runtime::Exception when the bytes cannot be written.
    virtual void write(QByteArrayView bytes) = 0;
};

} // namespace drawing
