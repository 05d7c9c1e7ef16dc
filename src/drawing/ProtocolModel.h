// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/CallTree.h"
#include "drawing/DrawingBounds.h"
#include "drawing/MoveSink.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace drawing {

// A protocol read line by line as the drawing window shows it: for every line the turtle's
// place and heading after it, the call of the recursion it belongs to (from a VW line to
// its matching RW line) and the line it draws, if any; the calls themselves (callTree()), and
// the segments by level. The reader, the grammar and the turtle are the tool's, so the lines
// drawn are those of its picture. Built once per text; a line that is no turtle command
// ends it.
class ProtocolModel
{
public:
    // A line drawn on the way out: walks back over it are not drawn again.
    struct Segment
    {
        Point from;
        Point to;
        int line;
        int level; // the level of the line's call, 0 outside every call
    };
    struct Line
    {
        Point position;    // after the line
        Real heading = 0;  // degrees counter-clockwise from straight up, after the line
        int level = 0;     // the calls open on the line: 1 on the trunk's lines
        int callFirst = 0; // the VW line of the call the line belongs to
        int callLast = 0;  // its matching RW line, or the last line when none matches
        int segment = -1;  // the segment the line draws, or -1
        // The segment the line walks back over, or -1.
        int walkedBack = -1;
    };
    // The turtle's way back out of a call, on the RW line that closes it.
    struct WayBack
    {
        int segment;   // the segment it walks back over, from its `to` to its `from`; or -1
        int fromLevel; // the level of the call it closes
        int toLevel;   // the level it returns to, one less
        int goesOnAt;  // the line after it, where the call around goes on; -1 after the last
    };
    // A run of segmentsByLevel().
    struct Span
    {
        int begin = 0;
        int end = 0;

        int size() const { return end - begin; }
        friend bool operator==(const Span &, const Span &) = default;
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

    // The calls of the lines read, with the calls open on a line and the steps through them.
    const CallTree &callTree() const { return calls_; }
    // On an RW line that closes a call, the way back out of it.
    std::optional<WayBack> wayBack(int line) const;

    // How many segments the lines up to and including `line` draw.
    int segmentsThrough(int line) const;

    // The segments in the order of their levels, as indices into segments(): those drawn
    // outside every call (level 0) first, then those of level 1, of level 2, and so on, each
    // level's in the order of the protocol. So the segments of the levels up to k are the
    // first segmentsUpToLevel(k), and those of one level that a run of lines draws are a
    // span found by a search.
    const std::vector<int> &segmentsByLevel() const { return segmentsByLevel_; }
    // How many segments the levels from 0 to `level` draw.
    int segmentsUpToLevel(int level) const;
    // The span of segmentsByLevel() that holds the segments of `level` drawn by the lines
    // from `first` to `last`.
    Span levelSegments(int level, int first, int last) const;

private:
    void read(QByteArrayView protocol, char32_t separator);
    void placeInCalls();
    void orderByLevel();

    std::vector<Line> lines_;
    std::vector<Segment> segments_;
    DrawingBounds bounds_;
    int textLines_ = 0;
    QString error_;
    CallTree calls_;
    std::vector<int> segmentsByLevel_;
    // Where each level begins in segmentsByLevel_, and where the last ends.
    std::vector<int> levelStarts_{0, 0};
};

} // namespace drawing
