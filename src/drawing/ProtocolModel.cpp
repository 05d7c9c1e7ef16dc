// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolModel.h"

#include "drawing/ProtocolReader.h"
#include "drawing/Turtle.h"

#include "runtime/Exception.h"

#include <algorithm>
#include <numeric>

namespace drawing {

namespace {

// Keeps the segments the turtle draws, for the line being read, and the bounds of all moves;
// and which segment a walk back goes over: the turtle walks back over its last step not
// walked back yet, so the segments of those steps are kept on a stack as the turtle keeps
// the steps.
class SegmentRecorder : public MoveSink
{
public:
    SegmentRecorder(std::vector<ProtocolModel::Segment> &segments, DrawingBounds &bounds)
        : segments_(segments), bounds_(bounds)
    {}

    void moved(const Point &from, const Point &to, bool walksBack, int level) override
    {
        bounds_.moved(from, to, walksBack, level);
        if (!walksBack) {
            wayOut_.push_back(static_cast<int>(segments_.size()));
            segments_.push_back({from, to, line, level});
        } else if (!wayOut_.empty()) {
            walkedBack = wayOut_.back();
            wayOut_.pop_back();
        }
    }

    int line = 0;
    int walkedBack = -1; // on the line being read

private:
    std::vector<ProtocolModel::Segment> &segments_;
    DrawingBounds &bounds_;
    std::vector<int> wayOut_;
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
    calls_.reserve(textLines_);
    try {
        read(protocol, separator);
    } catch (const runtime::Exception &error) {
        error_ = error.message();
    }
    calls_.finish();
    placeInCalls();
    orderByLevel();
}

// A line the turtle cannot follow raises runtime::Exception before the turtle moves, so the
// model holds the lines before it.
void ProtocolModel::read(QByteArrayView protocol, char32_t separator)
{
    SegmentRecorder recorder(segments_, bounds_);
    Turtle turtle(recorder);
    ProtocolReader reader(protocol, separator);
    CallDepth depth;
    while (const TurtleCommand *command = reader.next()) {
        const auto number = static_cast<int>(lines_.size());
        const std::size_t drawnBefore = segments_.size();
        recorder.line = number;
        recorder.walkedBack = -1;
        const CallDepth::Place place = depth.follow(command->kind());
        turtle.follow(*command, place.level);
        Line state;
        state.level = place.level;
        state.position = turtle.position();
        state.heading = turtle.heading();
        state.segment = segments_.size() > drawnBefore ? static_cast<int>(drawnBefore) : -1;
        state.walkedBack = recorder.walkedBack;
        lines_.push_back(state);
        calls_.add(place); // after the turtle: a line it refuses is in no call
    }
}

// Every line belongs to the innermost call open on it; a line outside every call is a call
// of its own.
void ProtocolModel::placeInCalls()
{
    const int last = static_cast<int>(lines_.size()) - 1;
    for (int line = 0; line <= last; ++line) {
        Line &state = lines_[static_cast<std::size_t>(line)];
        const int call = calls_.innermostAt(line);
        if (call < 0) {
            state.callFirst = state.callLast = line;
            continue;
        }
        const CallTree::Call &innermost = calls_.calls()[static_cast<std::size_t>(call)];
        state.callFirst = innermost.first;
        state.callLast = innermost.isClosed() ? innermost.last : last;
    }
}

// A counting sort: each level's segments keep the protocol's order.
void ProtocolModel::orderByLevel()
{
    levelStarts_.assign(static_cast<std::size_t>(calls_.deepestLevel()) + 2, 0);
    for (const Segment &segment : segments_) {
        ++levelStarts_[static_cast<std::size_t>(segment.level) + 1];
    }
    std::partial_sum(levelStarts_.begin(), levelStarts_.end(), levelStarts_.begin());
    std::vector<int> next(levelStarts_.begin(), levelStarts_.end() - 1);
    segmentsByLevel_.resize(segments_.size());
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
        const auto level = static_cast<std::size_t>(segments_[segment].level);
        segmentsByLevel_[static_cast<std::size_t>(next[level]++)] = static_cast<int>(segment);
    }
}

std::optional<ProtocolModel::WayBack> ProtocolModel::wayBack(int line) const
{
    if (line < 0 || line >= static_cast<int>(lines_.size())) {
        return std::nullopt;
    }
    const int call = calls_.innermostAt(line);
    if (call < 0 || calls_.calls()[static_cast<std::size_t>(call)].last != line) {
        return std::nullopt;
    }
    const int level = calls_.calls()[static_cast<std::size_t>(call)].level;
    const bool goesOn = line + 1 < static_cast<int>(lines_.size());
    return WayBack{lines_[static_cast<std::size_t>(line)].walkedBack, level, level - 1,
                   goesOn ? line + 1 : -1};
}

int ProtocolModel::segmentsThrough(int line) const
{
    const auto after = std::upper_bound(segments_.begin(), segments_.end(), line,
                                        [](int value, const Segment &s) { return value < s.line; });
    return static_cast<int>(after - segments_.begin());
}

int ProtocolModel::segmentsUpToLevel(int level) const
{
    if (level < 0) {
        return 0;
    }
    const std::size_t end = std::min(static_cast<std::size_t>(level) + 1, levelStarts_.size() - 1);
    return levelStarts_[end];
}

ProtocolModel::Span ProtocolModel::levelSegments(int level, int first, int last) const
{
    if (level < 0 || level > calls_.deepestLevel() || first > last) {
        return {};
    }
    const auto begin = segmentsByLevel_.begin() + levelStarts_[static_cast<std::size_t>(level)];
    const auto end = segmentsByLevel_.begin() + levelStarts_[static_cast<std::size_t>(level) + 1];
    const auto lineOf = [this](int segment) {
        return segments_[static_cast<std::size_t>(segment)].line;
    };
    const auto from = std::partition_point(begin, end, [&](int s) { return lineOf(s) < first; });
    const auto to = std::partition_point(from, end, [&](int s) { return lineOf(s) <= last; });
    return {static_cast<int>(from - segmentsByLevel_.begin()),
            static_cast<int>(to - segmentsByLevel_.begin())};
}

} // namespace drawing
