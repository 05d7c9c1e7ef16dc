// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolModel.h"

#include "drawing/ProtocolReader.h"
#include "drawing/Turtle.h"

#include "runtime/Exception.h"

#include <algorithm>

namespace drawing {

namespace {

// Keeps the segments the turtle draws, for the line being read, and the bounds of all moves.
class SegmentRecorder : public MoveSink
{
public:
    SegmentRecorder(std::vector<ProtocolModel::Segment> &segments, DrawingBounds &bounds)
        : segments_(segments), bounds_(bounds)
    {}

    void moved(const Point &from, const Point &to, bool walksBack) override
    {
        bounds_.moved(from, to, walksBack);
        if (!walksBack) {
            segments_.push_back({from, to, line});
        }
    }

    int line = 0;

private:
    std::vector<ProtocolModel::Segment> &segments_;
    DrawingBounds &bounds_;
};

// As many lines as the reader finds: the last one may have no line end.
int lineCount(QByteArrayView protocol)
{
    if (protocol.isEmpty()) {
        return 0;
    }
    const auto ends = std::count(protocol.begin(), protocol.end(), '\n');
    return static_cast<int>(ends + (protocol.endsWith('\n') ? 0 : 1));
}

} // namespace

ProtocolModel::ProtocolModel(QByteArrayView protocol, char32_t separator)
    : textLines_(lineCount(protocol))
{
    lines_.reserve(static_cast<std::size_t>(textLines_));
    try {
        read(protocol, separator);
    } catch (const runtime::Exception &error) {
        error_ = error.message();
    }
    closeOpenCalls();
    openCalls_ = {};
}

// A line the turtle cannot follow raises runtime::Exception before the turtle moves, so the
// model holds the lines before it.
void ProtocolModel::read(QByteArrayView protocol, char32_t separator)
{
    SegmentRecorder recorder(segments_, bounds_);
    Turtle turtle(recorder);
    ProtocolReader reader(protocol, separator);
    while (const TurtleCommand *command = reader.next()) {
        const auto number = static_cast<int>(lines_.size());
        const std::size_t drawnBefore = segments_.size();
        recorder.line = number;
        turtle.follow(*command);
        Line state;
        state.position = turtle.position();
        state.heading = turtle.heading();
        state.segment = segments_.size() > drawnBefore ? static_cast<int>(drawnBefore) : -1;
        lines_.push_back(state);
        placeInCall(number, *command);
    }
}

// A VW line opens a call and an RW line closes the innermost open one; every line belongs
// to the innermost call open on it.
void ProtocolModel::placeInCall(int line, const TurtleCommand &command)
{
    Line &state = lines_[static_cast<std::size_t>(line)];
    if (command.kind() == TurtleCommand::Kind::Forward) {
        openCalls_.push_back(line);
    }
    state.level = static_cast<int>(openCalls_.size());
    state.callFirst = openCalls_.empty() ? line : openCalls_.back();
    state.callLast = line;
    if (command.kind() == TurtleCommand::Kind::Backward && !openCalls_.empty()) {
        lines_[static_cast<std::size_t>(openCalls_.back())].callLast = line;
        openCalls_.pop_back();
    }
}

// A call's last line is known once it closes: each line takes it from its call's VW line.
void ProtocolModel::closeOpenCalls()
{
    const int last = static_cast<int>(lines_.size()) - 1;
    for (const int first : openCalls_) {
        lines_[static_cast<std::size_t>(first)].callLast = last;
    }
    for (Line &state : lines_) {
        const Line &opening = lines_[static_cast<std::size_t>(state.callFirst)];
        if (&opening != &state) {
            state.callLast = opening.callLast;
        }
    }
}

int ProtocolModel::segmentsThrough(int line) const
{
    const auto after = std::upper_bound(segments_.begin(), segments_.end(), line,
                                        [](int value, const Segment &s) { return value < s.line; });
    return static_cast<int>(after - segments_.begin());
}

int ProtocolModel::segmentWalkedBack(int line) const
{
    const Line &state = lines_[static_cast<std::size_t>(line)];
    const Point before = line > 0 ? lines_[static_cast<std::size_t>(line) - 1].position : Point{};
    if (state.segment >= 0 || state.position == before) {
        return -1;
    }
    for (int segment = segmentsThrough(line) - 1; segment >= 0; --segment) {
        const Segment &drawn = segments_[static_cast<std::size_t>(segment)];
        if (drawn.from == state.position && drawn.to == before) {
            return segment;
        }
    }
    return -1;
}

} // namespace drawing
