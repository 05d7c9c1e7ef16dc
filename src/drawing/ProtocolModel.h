// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingBounds.h"
#include "drawing/MoveSink.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace drawing {

class TurtleCommand;

// A protocol read line by line as the drawing window shows it: for every line the turtle's
// place and heading after it, the call of the recursion it belongs to (from a VW line to
// its matching RW line) and the line it draws, if any. The reader, the grammar and the
// turtle are the tool's, so the lines drawn are those of its picture. Built once per text; a
// line that is no turtle command ends it.
class ProtocolModel
{
public:
    // A line drawn on the way out: walks back over it are not drawn again.
    struct Segment
    {
        Point from;
        Point to;
        int line;
    };
    struct Line
    {
        Point position;    // after the line
        Real heading = 0;  // degrees counter-clockwise from straight up, after the line
        int level = 0;     // the calls open on the line: 1 on the trunk's lines
        int callFirst = 0; // the VW line of the call the line belongs to
        int callLast = 0;  // its matching RW line, or the last line when none matches
        int segment = -1;  // the segment the line draws, or -1
    };

    ProtocolModel() = default;
    // Reads the lines of `protocol` (UTF-8) as the tool reads them: a line ends with LF or
    // CR LF, and a line end at the end starts no line.
    ProtocolModel(QByteArrayView protocol, char32_t separator);

    // The lines that were read, up to the first that could not be.
    const std::vector<Line> &lines() const { return lines_; }
    const std::vector<Segment> &segments() const { return segments_; }
    const DrawingBounds &bounds() const { return bounds_; }
    // How many lines the text has, those that could not be read included.
    int textLines() const { return textLines_; }
    // Why the lines end before the text does; empty when they do not.
    const QString &error() const { return error_; }

    // How many segments the lines up to and including `line` draw.
    int segmentsThrough(int line) const;
    // The segment that `line` walks back over, or -1 when it walks back over none: the turtle
    // goes back exactly to where that segment began.
    int segmentWalkedBack(int line) const;

private:
    void read(QByteArrayView protocol, char32_t separator);
    void placeInCall(int line, const TurtleCommand &command);
    void closeOpenCalls();

    std::vector<Line> lines_;
    std::vector<Segment> segments_;
    DrawingBounds bounds_;
    int textLines_ = 0;
    QString error_;
    std::vector<int> openCalls_; // while reading: the VW lines of the calls not closed yet
};

} // namespace drawing
