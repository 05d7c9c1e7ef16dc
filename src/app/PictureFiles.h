// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppMessages.h"

#include "drawing/PictureFormat.h"

#include <QString>

#include <memory>
#include <span>

namespace drawing {
class ByteSink;
class PictureWriter;
} // namespace drawing

namespace app {

// The formats the drawing window saves its picture in, one row each, in the order its save
// dialog offers them: the ending of the file names, the dialog's filter and the writer (which
// takes the options that the format knows: an SVG or PNG picture its level style). A
// new format is a value of drawing::PictureFormat, its writer and a row here.
struct PictureFile
{
    drawing::PictureFormat format;
    QStringView suffix; // without the dot
    app::Msg filter;
    std::unique_ptr<drawing::PictureWriter> (*writer)(drawing::ByteSink &output,
                                                      const drawing::PictureOptions &options);

    static std::span<const PictureFile> all();
    // The save dialog's filters, the first one chosen at first.
    static QString filters();
    // The row whose ending `path` has (in any case), or the first.
    static const PictureFile &of(const QString &path);
};

} // namespace app
