// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureFiles.h"

#include "app/PngPicture.h"

#include "drawing/PictureWriter.h"

#include <QStringList>

#include <array>

using namespace Qt::Literals::StringLiterals;
using drawing::PictureFormat;

namespace app {

namespace {

template <PictureFormat format>
std::unique_ptr<drawing::PictureWriter> drawingsOwn(drawing::ByteSink &output,
                                                    const drawing::PictureOptions &options)
{
    return drawing::makeWriter(format, output, options);
}

std::unique_ptr<drawing::PictureWriter> png(drawing::ByteSink &output,
                                            const drawing::PictureOptions &options)
{
    return std::make_unique<PngPicture>(output, options.levels);
}

constexpr std::array kFiles = {
    PictureFile{PictureFormat::Svg, u"svg", app::Msg::SvgFilter, &drawingsOwn<PictureFormat::Svg>},
    PictureFile{PictureFormat::Png, u"png", app::Msg::PngFilter, &png},
};

} // namespace

std::span<const PictureFile> PictureFile::all()
{
    return kFiles;
}

QString PictureFile::filters()
{
    QStringList filters;
    for (const PictureFile &file : kFiles) {
        filters.append(app::formatMessage(file.filter, {u"*."_s + file.suffix.toString()}));
    }
    return filters.join(u";;"_s);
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
