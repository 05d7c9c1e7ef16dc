// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/DecimalText.h"
#include "runtime/LineSink.h"
#include "runtime/ProtocolWriter.h"

#include <QByteArray>
#include <QString>

// The text the drawing window reads in the benchmarks: the tree of depth 12 from 30 with
// `factor`, as far as the text area holds it at factor 1 (9,362 lines), in UTF-8.
namespace bench {

constexpr int kTreeLines = 9362;

inline QByteArray treeProtocol(const QString &factor)
{
    class TextSink : public runtime::LineSink
    {
    public:
        void add(const runtime::ProtocolLine &line) override
        {
            if (lines_ < kTreeLines) {
                text += line.utf8;
                text += '\n';
                ++lines_;
            }
        }
        QByteArray text;

    private:
        int lines_ = 0;
    };
    TextSink sink;
    runtime::ProtocolWriter(sink, U'.')
        .write(12, runtime::textToFloat(QStringLiteral("30"), U'.'),
               runtime::textToFloat(factor, U'.'));
    return sink.text;
}

} // namespace bench
