// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppMessages.h"
#include "app/DrawingLook.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace drawing {
class ProtocolModel;
}

namespace app {

// What a picture is made of: the drawing window's model of the protocol and its text, and the
// look of its levels (an SVG or PNG picture shows the levels shown, in their style).
struct PictureContent
{
    const drawing::ProtocolModel &model;
    const QString &text;
    const DrawingLook &look;
};

// The formats the drawing window saves its picture in, one row each, in the order its save
// dialog offers them: the ending of the file names, the dialog's filter and what makes the
// file's bytes. A new format is a row here.
struct PictureFile
{
    QStringView suffix; // without the dot
    app::Msg filter;
    // Raises runtime::Exception when the picture cannot be made, the model's error among
    // them.
    QByteArray (*bytes)(const PictureContent &content);

    static std::span<const PictureFile> all();
    // The save dialog's filter for this row alone.
    QString dialogFilter() const;
    // The save dialog's filters, the first one chosen at first.
    static QString filters();
    // The save dialog's filters of the worksheets, with the protocol and without.
    static QString worksheetFilters();
    // The row of `filter`, where `path` has its ending (in any case); else the row whose
    // ending `path` has; else the row of `filter`, or the first.
    static const PictureFile &of(const QString &path, const QString &filter = {});
};

} // namespace app
