// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolModel.h"

#include "ProtocolReader.h"
#include "Turtle.h"
#include "TurtleCommand.h"

#include "runtime/Exception.h"

#include <algorithm>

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

} // namespace

ProtocolModel::ProtocolModel(QStringView text, char32_t separator)
{
    read(text, separator);
    closeOpenCalls();
    openCalls_ = {};
}

void ProtocolModel::read(QStringView text, char32_t separator)
{
    if (text.isEmpty()) {
        return;
    }
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    const QList<QStringView> texts = text.split(u'\n');
    textLines_ = static_cast<int>(texts.size());
    lines_.reserve(texts.size());
    SegmentRecorder recorder(segments_, bounds_);
    Turtle turtle(recorder);
    for (int number = 0; number < textLines_; ++number) {
        const QByteArray utf8 = texts[number].toUtf8();
        const std::string_view line(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        const std::optional<TurtleCommand> command =
            texts[number].size() <= static_cast<qsizetype>(ProtocolReader::kLongestLine)
                ? TurtleCommand::read(line, separator)
                : std::nullopt;
        if (!command) {
            error_ = TurtleCommand::refusal(line, static_cast<std::uint64_t>(number) + 1);
            return;
        }
        recorder.line = number;
        const std::size_t drawnBefore = segments_.size();
        try {
            turtle.move(command->distance());
            turtle.turnBy(command->degrees());
        } catch (const runtime::Exception &error) {
            segments_.resize(drawnBefore);
            error_ = error.message();
            return;
        }
        Line state;
        state.position = turtle.position();
        state.heading = turtle.heading();
        state.segment = segments_.size() > drawnBefore ? static_cast<int>(drawnBefore) : -1;
        lines_.push_back(state);
        placeInCall(number, command->kind == TurtleCommand::Kind::Forward,
                    command->kind == TurtleCommand::Kind::Backward);
    }
}

// A VW line opens a call and an RW line closes the innermost open one; every line belongs
// to the innermost call open on it.
void ProtocolModel::placeInCall(int line, bool opens, bool closes)
{
    Line &state = lines_[static_cast<std::size_t>(line)];
    if (opens) {
        openCalls_.push_back(line);
    }
    state.level = static_cast<int>(openCalls_.size());
    state.callFirst = openCalls_.empty() ? line : openCalls_.back();
    state.callLast = line;
    if (closes && !openCalls_.empty()) {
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
