// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Real.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace drawing {

// One line of a protocol as the turtle takes it: "VW x" moves forward by x, "RW x" backward,
// "DL a" turns left by a degrees, "DR a" right. The one grammar of a protocol line: every
// reader of a protocol, the tool's and the drawing window's, reads its lines here.
class TurtleCommand
{
public:
    enum class Kind
    {
        Forward,
        Backward,
        Left,
        Right
    };

    TurtleCommand(Kind kind, Real amount);

    // The command of `line` (UTF-8, without its line end), or nothing when it is none.
    static std::optional<TurtleCommand> read(std::string_view line, char32_t separator);

    // The message that line `number` (counted from 1) is no turtle command, quoting it.
    static QString refusal(std::string_view line, std::uint64_t number);

    Kind kind() const { return kind_; }
    // As written.
    Real amount() const
    {
        return kind_ == Kind::Forward || kind_ == Kind::Left ? signedAmount_ : -signedAmount_;
    }

    // How far the command moves the turtle forward, negative for backward; 0 for a turn.
    Real distance() const { return isMove() ? signedAmount_ : 0; }
    // Whether the distance is not 0. A protocol is read as commands once per different line,
    // and followed millions of times: what the turtle asks for every line is known already,
    // and a command is small.
    bool moves() const { return moves_; }
    // How far it turns the turtle left, negative for right; 0 for a move.
    Real degrees() const { return isMove() ? 0 : signedAmount_; }
    // Whether degrees() is a whole number up to 2^30, which counts exactly in integers, and
    // that number.
    bool turnsWhole() const { return turnsWhole_; }
    std::int32_t wholeDegrees() const { return wholeDegrees_; }

private:
    bool isMove() const { return kind_ == Kind::Forward || kind_ == Kind::Backward; }

    Real signedAmount_; // the distance of a move, the degrees of a turn
    Kind kind_;
    bool moves_;
    bool turnsWhole_;
    std::int32_t wholeDegrees_;
};

} // namespace drawing
