// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace drawing {

// A colour on the screen (sRGB).
struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour &, const Colour &) = default;
};

// How the levels of the recursion look when a picture or the drawing window tells them
// apart, in one place for both: the eight colours of Okabe and Ito, which viewers with any
// common colour-vision deficiency tell apart, from the trunk's black on in their order but
// for the yellow, the faintest on white paper and on a projector, which comes last; repeated
// past the eighth level. And pen widths that fall with the level: twice the normal width on
// the trunk, the normal one at level 5 and five eighths of it from level 8 on. Lines outside
// every call (level 0, in a protocol written by hand) are grey, of the normal width.
class LevelLooks
{
public:
    static constexpr std::array<Colour, 8> kColours{{
        {0x00, 0x00, 0x00}, // black
        {0xE6, 0x9F, 0x00}, // orange
        {0x56, 0xB4, 0xE9}, // sky blue
        {0x00, 0x9E, 0x73}, // bluish green
        {0x00, 0x72, 0xB2}, // blue
        {0xD5, 0x5E, 0x00}, // vermilion
        {0xCC, 0x79, 0xA7}, // reddish purple
        {0xF0, 0xE4, 0x42}, // yellow
    }};
    static constexpr Colour kOutsideCalls{0x80, 0x80, 0x80};
    // Parts of the normal pen width, from level 1 on.
    static constexpr std::array<double, 8> kWidths{2, 1.75, 1.5, 1.25, 1, 0.875, 0.75, 0.625};

    // Which of kColours, and of kWidths, a level of 1 or more takes.
    static std::size_t colourIndex(int level)
    {
        return static_cast<std::size_t>(level - 1) % kColours.size();
    }
    static std::size_t widthIndex(int level)
    {
        return std::min(static_cast<std::size_t>(level - 1), kWidths.size() - 1);
    }

    static Colour colourOf(int level)
    {
        return level < 1 ? kOutsideCalls : kColours[colourIndex(level)];
    }
    static double widthOf(int level) { return level < 1 ? 1 : kWidths[widthIndex(level)]; }
};

// Which looks of the levels a picture shows: colours, falling widths, both or neither.
struct LevelStyle
{
    bool colours = false;
    bool widths = false;

    bool any() const { return colours || widths; }
};

} // namespace drawing
