// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <QByteArrayView>

#include <cstdint>
#include <optional>

class ByteSink;
class DrawingBounds;
class ProtocolReader;

// What a turtle draws when it follows a protocol, as an SVG picture, made in two passes in
// bounded memory: the first finds the bounds the picture starts with and every error, the
// second writes the lines as they are reached. Nothing is written when the first fails.
// Lengths are read from the texts of the lines, so the picture shows the protocol as
// written.
class TurtleDrawing
{
public:
    // With `animationSeconds`, the picture draws itself in protocol order over that time
    // (SvgAnimation); a protocol too long for that is refused before anything is drawn.
    explicit TurtleDrawing(ByteSink &output, std::optional<double> animationSeconds = {})
        : output_(output), animationSeconds_(animationSeconds)
    {}

    // The protocol of a tree, walked twice without being written.
    void drawTree(std::int32_t depth, runtime::Extended length, runtime::Extended factor,
                  char32_t separator);
    // A protocol read from `descriptor`; the second pass reads back what the first kept on
    // disk.
    void drawInput(int descriptor, char32_t separator);
    // The same for a protocol in memory (UTF-8).
    void drawText(QByteArrayView text, char32_t separator);

    // Whether the protocol brought the turtle back to where it started.
    bool isBackAtStart() const { return backAtStart_; }

private:
    template <typename Pass> void drawSecondPass(const DrawingBounds &bounds, const Pass &pass);
    std::uint64_t longestProtocol() const;
    void drawRead(ProtocolReader &reader);

    ByteSink &output_;
    std::optional<double> animationSeconds_;
    bool backAtStart_ = true;
};
