// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// One line of a protocol as the turtle takes it: "VW x" moves forward by x, "RW x" backward,
// "DL a" turns left by a degrees, "DR a" right. The one grammar of the tool's reader and of
// the drawing window.
struct TurtleCommand
{
    enum class Kind
    {
        Forward,
        Backward,
        Left,
        Right
    };

    Kind kind = Kind::Forward;
    long double amount = 0; // as written

    // How far the command moves the turtle forward, negative for backward; 0 for a turn.
    long double distance() const;
    // How far it turns the turtle left, negative for right; 0 for a move.
    long double degrees() const;

    // The command of `line` (UTF-8, without its line end), or nothing when it is none.
    static std::optional<TurtleCommand> read(std::string_view line, char32_t separator);

    // The message that line `number` (counted from 1) is no turtle command, quoting it.
    static QString refusal(std::string_view line, std::uint64_t number);
};
