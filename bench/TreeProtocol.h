// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ProtocolText.h"

#include <QByteArray>
#include <QString>

// The text the drawing window reads in the benchmarks: the tree of depth 12 from 30 with
// `factor`, as far as the text area holds it at factor 1 (9,362 lines), in UTF-8.
namespace bench {

constexpr int kTreeLines = 9362;

inline QByteArray treeProtocol(const QString &factor)
{
    return protocolText(12, QStringLiteral("30"), factor, kTreeLines);
}

} // namespace bench
