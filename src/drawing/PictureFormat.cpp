// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PictureFormat.h"

#include "drawing/PictureSource.h"
#include "drawing/SvgAnimation.h"
#include "drawing/SvgPicture.h"

namespace drawing {

std::unique_ptr<PictureWriter> makeWriter(PictureFormat format, ByteSink &output,
                                          const PictureOptions &options)
{
    switch (format) {
    case PictureFormat::Svg:
        return std::make_unique<SvgPicture>(output, options.levels);
    case PictureFormat::SvgAnimation:
        return std::make_unique<SvgAnimation>(output, options.animationSeconds);
    // No default label, so a compiler that checks enum switches can point out a format added later
    // without a case.
    case PictureFormat::Png:
        break;
    }
    return nullptr;
}

void draw(PictureSource &source, PictureWriter &writer)
{
    // The argument is evaluated first, so a throwing measure() leaves the writer unbegun;
    // ProtocolInput also needs it before replay(), which reads the moves kept there.
    writer.begin(source.measure(writer));
    source.replay(writer);
    writer.finish();
}

} // namespace drawing
