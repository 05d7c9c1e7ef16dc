// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/TurtleCommand.h"

#include <limits>

namespace drawing {

// How the lines of a protocol stand in the calls of its recursion, line by line: a VW line
// opens a call, an RW line closes the innermost open one and still belongs to it, and every
// other line belongs to the innermost call open on it. The one rule for the calls of the
// drawing window's model and for the levels of the pictures.
class CallDepth
{
public:
    // Where one line stands.
    struct Place
    {
        int level = 0; // the calls open on the line: 1 on the trunk's lines, 0 outside every call
        bool opens = false;  // it opens the call of `level`
        bool closes = false; // it closes the call of `level`
    };

    // The place of the next line, whose command is of `kind`. Beyond the largest int the
    // count stays where it is: no protocol that can be read has that many calls open.
    Place follow(TurtleCommand::Kind kind)
    {
        Place place;
        place.opens = kind == TurtleCommand::Kind::Forward && open_ < kDeepest;
        open_ += place.opens ? 1 : 0;
        place.level = open_;
        place.closes = kind == TurtleCommand::Kind::Backward && open_ > 0;
        open_ -= place.closes ? 1 : 0;
        return place;
    }

private:
    static constexpr int kDeepest = std::numeric_limits<int>::max();

    int open_ = 0;
};

} // namespace drawing
