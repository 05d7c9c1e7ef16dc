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

// The picture of what the view shows, from the same segments: the tool's picture of the same
// text.
QByteArray drawn(const drawing::ProtocolModel &model,
                 const std::unique_ptr<drawing::PictureWriter> &writer,
                 const drawing::ByteArraySink &output)
{
    drawing::ModelSource source(model);
    drawing::draw(source, *writer);
    return output.bytes();
}

QByteArray svg(const PictureContent &content)
{
    drawing::ByteArraySink output;
    return drawn(content.model, drawing::makeWriter(drawing::PictureFormat::Svg, output), output);
}

QByteArray png(const PictureContent &content)
{
    drawing::ByteArraySink output;
    return drawn(content.model, std::make_unique<PngPicture>(output), output);
}

QByteArray worksheet(const PictureContent &content)
{
    return Worksheet::bytes(content.model, content.text, content.withProtocol);
}

constexpr std::array kFiles = {
    PictureFile{u"svg", app::Msg::SvgFilter, &svg},
    PictureFile{u"png", app::Msg::PngFilter, &png},
    PictureFile{u"pdf", app::Msg::WorksheetFilter, &worksheet},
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

const PictureFile &PictureFile::worksheet()
{
    return *std::find_if(kFiles.begin(), kFiles.end(), [](const PictureFile &file) {
        return file.filter == app::Msg::WorksheetFilter;
    });
}

const PictureFile &PictureFile::of(const QString &path)
{
    for (const PictureFile &file : kFiles) {
        if (path.endsWith(u"."_s + file.suffix.toString(), Qt::CaseInsensitive)) {
            return file;
        }
    }
    return kFiles.front();
}

} // namespace app
