// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// svg-floor DEPTH LENGTH FACTOR: the floor for baumprotokoll-cli --svg. The tightest plain
// program that writes the same picture: the recursion walked twice with the turtle's place
// handed down by value and the eight headings as integers (bounds, then the lines), no heap
// allocation per segment, a level shown as 0 left out when the factor shrinks, and the output
// written in whole buffers of 1 MiB. The length texts and the numbers' notation come from
// the program's run-time layer, so the bytes are the tool's.

#include "drawing/SvgPicture.h"

#include "runtime/DecimalText.h"
#include "runtime/FixedNumber.h"
#include "runtime/TreeLevels.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Place
{
    long double x;
    long double y;
};

std::vector<long double> distances; // the trunk lengths as read back from their texts
int depthOf = 0;
long double sines[8];
long double cosines[8];
Place low{0, 0};
Place high{0, 0};
int decimals = 0;
std::string path;
Place pathEnd{0, 0};
std::string endText;

constexpr std::size_t kWriteSize = std::size_t{1} << 20;
std::string output;
bool failed = false;
// Reused for every segment, so that none allocates.
std::string fromText;
std::string toText;

void append(std::string &text, long double value)
{
    runtime::appendFixed(text, static_cast<double>(value), decimals);
}

void appendPoint(std::string &text, Place place)
{
    append(text, place.x);
    text += ' ';
    append(text, place.y);
}

void writeOutput()
{
    std::size_t written = 0;
    while (written < output.size()) {
        const ssize_t got =
            ::write(STDOUT_FILENO, output.data() + written, output.size() - written);
        if (got <= 0) {
            failed = true;
            break;
        }
        written += static_cast<std::size_t>(got);
    }
    output.clear();
}

void endPath()
{
    if (!path.empty()) {
        output += "<path d=\"";
        output += path;
        output += "\"/>\n";
        path.clear();
        if (output.size() >= kWriteSize) {
            writeOutput();
        }
    }
}

void line(Place from, Place to)
{
    const bool continues = !path.empty() && from.x == pathEnd.x && from.y == pathEnd.y;
    if (!continues) {
        fromText.clear();
        appendPoint(fromText, from);
    }
    toText.clear();
    appendPoint(toText, to);
    if (toText == (continues ? endText : fromText)) {
        return;
    }
    if (!continues) {
        path += 'M';
        path += fromText;
    }
    path += 'L';
    path += toText;
    pathEnd = to;
    endText.swap(toText);
    if (path.size() > drawing::SvgPicture::kPathSize) { // as short as the picture's paths
        endPath();
    }
}

template <bool Draw> void walk(int depth, std::size_t level, Place from, int heading)
{
    if (depth < 1 || distances[level] == 0) {
        return;
    }
    const long double trunk = distances[level];
    const Place to{from.x - trunk * sines[heading], from.y - trunk * cosines[heading]};
    if constexpr (Draw) {
        line(from, to);
    } else {
        low = {std::min(low.x, to.x), std::min(low.y, to.y)};
        high = {std::max(high.x, to.x), std::max(high.y, to.y)};
    }
    if (depth > 1) {
        walk<Draw>(depth - 1, level + 1, to, (heading + 1) % 8);
        walk<Draw>(depth - 1, level + 1, to, (heading + 7) % 8);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg-floor DEPTH LENGTH FACTOR\n");
        return 2;
    }
    depthOf = std::atoi(argv[1]);
    const runtime::Extended factor = *runtime::tryTextToFloat(QString::fromUtf8(argv[3]), U'.');
    if (factor.magnitude() > runtime::Extended::fromInteger(1)) {
        std::fprintf(stderr, "svg-floor: factors up to 1 only\n");
        return 2;
    }
    runtime::TreeLevels levels(*runtime::tryTextToFloat(QString::fromUtf8(argv[2]), U'.'), factor,
                               U'.');
    for (int level = 0; level < depthOf; ++level) {
        distances.push_back(levels.at(level).readBack.toLongDouble());
        if (distances.back() == 0) {
            break;
        }
    }
    distances.push_back(0);
    for (int heading = 0; heading < 8; ++heading) {
        const long double radians = heading * 45 * std::numbers::pi_v<long double> / 180;
        sines[heading] = std::sin(radians);
        cosines[heading] = std::cos(radians);
    }

    walk<false>(depthOf, 0, {0, 0}, 0);
    const long double size = std::max({high.x - low.x, high.y - low.y, 1.0L});
    decimals = std::max(0, 9 - static_cast<int>(std::floor(std::log10(size))));
    const long double margin = 0.02L * size;
    output.reserve(kWriteSize + 256);
    path.reserve(256);
    std::string strokeWidth; // 1.5 of the 800 pixels that the view box is shown at
    append(strokeWidth, 1.5L * (std::max(high.x - low.x, high.y - low.y) + 2 * margin) / 800);
    output += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
    appendPoint(output, {low.x - margin, low.y - margin});
    output += ' ';
    appendPoint(output, {high.x - low.x + 2 * margin, high.y - low.y + 2 * margin});
    output += "\" width=\"800\" height=\"800\">\n<g fill=\"none\" stroke=\"black\" "
              "stroke-width=\"";
    output += strokeWidth;
    output += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    walk<true>(depthOf, 0, {0, 0}, 0);
    endPath();
    output += "</g>\n</svg>\n";
    writeOutput();
    return failed ? 1 : 0;
}
