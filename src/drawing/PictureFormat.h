// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/LevelLooks.h"

#include <memory>

namespace drawing {

class ByteSink;
class PictureSource;
class PictureWriter;

// The formats a picture is written in. The drawing library writes the SVG ones; a format
// that needs more than Qt Core (PNG, which needs Qt GUI) has its writer in the layer that
// may use it, the drawing window's.
enum class PictureFormat
{
    Svg,
    SvgAnimation,
    Png,
};

// What a picture's writer takes beside its format.
struct PictureOptions
{
    double animationSeconds = 0; // for SvgAnimation
    LevelStyle levels = {};      // for Svg; an animation draws every level alike
};

// The writer of a format that the drawing library writes itself; null for one it does not.
std::unique_ptr<PictureWriter> makeWriter(PictureFormat format, ByteSink &output,
                                          const PictureOptions &options = {});

// The one road from a source to a picture: the source's first pass gives the bounds and
// every error, so that nothing is written when it fails; the second hands its moves to the
// writer. Raises runtime::Exception.
void draw(PictureSource &source, PictureWriter &writer);

} // namespace drawing
