// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ByteSink.h"

#include <QByteArray>

namespace drawing {

// Gathers a picture in memory: for a protocol as small as the text area's.
class ByteArraySink : public ByteSink
{
public:
    void write(QByteArrayView bytes) override { bytes_.append(bytes); }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace drawing
