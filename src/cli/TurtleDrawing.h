// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/LineSink.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What a turtle draws when it follows a protocol, as a student would: "VW x" draws x
// forward, "RW x" draws x backward, "DL a" and "DR a" turn left and right by a degrees.
// Lengths are read from the texts of the lines, so the picture shows the protocol as
// written. The turtle starts at the origin, heading up.
class TurtleDrawing : public runtime::LineSink
{
public:
    // A picture is made in memory: a longer protocol (deeper than 22 levels) is refused
    // rather than filling the memory.
    static constexpr int kMaxLines = 1 << 24;

    // Raises the error of a protocol too long for a picture when `lines` is more than that.
    static void checkLength(std::uint64_t lines);

    explicit TurtleDrawing(char32_t separator);

    // Follows one line; a line that is no such command raises runtime::Exception naming
    // its line number.
    void follow(const QString &line);
    void add(const runtime::ProtocolLine &line) override { follow(line.text); }

    // Whether the turtle stands where it started, to a millionth of the drawing's size.
    bool isBackAtStart() const;

    // The picture: each segment once, even where the turtle went over it again, in a view
    // box that fits the drawing with a small margin.
    QByteArray svg() const;

private:
    struct Point
    {
        long double x;
        long double y;
    };
    struct Bounds
    {
        Point low;
        Point high;
        long double size() const;
    };

    void move(long double distance);
    Bounds bounds() const;

    char32_t separator_;
    int lineNumber_ = 0;
    Point position_{0, 0};
    long double heading_ = 0; // degrees counter-clockwise from straight up
    std::vector<std::pair<Point, Point>> segments_;
};
