// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

namespace drawing {
class ProtocolModel;
}

namespace app {

// A worksheet for a lesson on recursion, as a PDF document on A4: on the first page the tree
// with each branch numbered by the line of its VW, on the following pages, when asked for,
// the protocol with its line numbers. The same text gives the same bytes.
class Worksheet
{
public:
    // A4, upright, with the margin of the pages on paper.
    static QPageLayout pageLayout();

    // Raises runtime::Exception with the model's error, as the pictures do, or when the
    // document cannot be made.
    static QByteArray bytes(const drawing::ProtocolModel &model, const QString &text,
                            bool withProtocol);
};

} // namespace app
