// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureFiles.h"

#include "app/PngPicture.h"
#include "app/Worksheet.h"

#include "drawing/ByteArraySink.h"
#include "drawing/ModelSource.h"
#include "drawing/PictureFormat.h"
#include "drawing/PictureWriter.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The picture of what the view shows, from the same segments, of the levels shown, in their
// colours: the tool's picture of the same text.
QByteArray drawn(const PictureContent &content,
                 const std::unique_ptr<drawing::PictureWriter> &writer,
                 const drawing::ByteArraySink &output)
{
    drawing::ModelSource source(content.model, content.look.deepestLevel);
    drawing::draw(source, *writer);
    return output.bytes();
}

QByteArray svg(const PictureContent &content)
{
    drawing::ByteArraySink output;
    const drawing::PictureOptions options{0, content.look.levelStyle()};
    return drawn(content, drawing::makeWriter(drawing::PictureFormat::Svg, output, options),
                 output);
}

QByteArray png(const PictureContent &content)
{
    drawing::ByteArraySink output;
    return drawn(content, std::make_unique<PngPicture>(output, content.look.levelStyle()), output);
}

QByteArray worksheet(const PictureContent &content)
{
    return Worksheet::bytes(content.model, content.text, true);
}

// For pupils to write the protocol themselves.
QByteArray worksheetAlone(const PictureContent &content)
{
    return Worksheet::bytes(content.model, content.text, false);
}

constexpr std::array kFiles = {
    PictureFile{u"svg", app::Msg::SvgFilter, &svg},
    PictureFile{u"png", app::Msg::PngFilter, &png},
    PictureFile{u"pdf", app::Msg::WorksheetFilter, &worksheet},
    PictureFile{u"pdf", app::Msg::WorksheetAloneFilter, &worksheetAlone},
};

} // namespace

std::span<const PictureFile> PictureFile::all()
{
    return kFiles;
}

QString PictureFile::dialogFilter() const
{
    return app::formatMessage(filter, {u"*."_s + suffix.toString()});
}

QString PictureFile::filters()
{
    QStringList filters;
    for (const PictureFile &file : kFiles) {
        filters.append(file.dialogFilter());
    }
    return filters.join(u";;"_s);
}

QString PictureFile::worksheetFilters()
{
    QStringList filters;
    for (const PictureFile &file : kFiles) {
        if (file.suffix == u"pdf") {
            filters.append(file.dialogFilter());
        }
    }
    return filters.join(u";;"_s);
}

const PictureFile &PictureFile::of(const QString &path, const QString &filter)
{
    const auto endsWith = [&path](const PictureFile &file) {
        return path.endsWith(u"."_s + file.suffix.toString(), Qt::CaseInsensitive);
    };
    const auto chosen = [&filter](const PictureFile &file) {
        return file.dialogFilter() == filter;
    };
    for (const PictureFile &file : kFiles) {
        if (chosen(file) && endsWith(file)) {
            return file;
        }
    }
    // A name of another format's ending is a picture of that format; an ending of no format
    // keeps the chosen one.
    auto found = std::find_if(kFiles.begin(), kFiles.end(), endsWith);
    if (found == kFiles.end()) {
        found = std::find_if(kFiles.begin(), kFiles.end(), chosen);
    }
    return found != kFiles.end() ? *found : kFiles.front();
}

} // namespace app
