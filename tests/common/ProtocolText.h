// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/DecimalText.h"
#include "runtime/LineSink.h"
#include "runtime/ProtocolWriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <limits>

// The protocol that the writer writes for a tree, as a file holds it: UTF-8, each line ended
// by a line feed; at most its first `lines` lines, as the text area takes them. The numbers
// are texts, with a point.
inline QByteArray protocolText(std::int32_t depth, const QString &length, const QString &factor,
                               qsizetype lines = std::numeric_limits<qsizetype>::max())
{
    class Sink : public runtime::LineSink
    {
    public:
        explicit Sink(qsizetype lines) : left_(lines) {}
        void add(const runtime::ProtocolLine &line) override
        {
            if (left_ > 0) {
                text += line.utf8 + '\n';
                --left_;
            }
        }
        QByteArray text;

    private:
        qsizetype left_;
    } sink(lines);
    runtime::ProtocolWriter(sink, U'.')
        .write(depth, runtime::textToFloat(length, U'.'), runtime::textToFloat(factor, U'.'));
    return sink.text;
}
