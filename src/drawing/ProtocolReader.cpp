// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolReader.h"

#include "runtime/Exception.h"

namespace drawing {

// Parses the lines the table of known commands does not hold: a short line replaces whatever its
// slot held, a long one is parsed anew each time.
const TurtleCommand &ProtocolReader::learn(Known &known, Key key, std::string_view line)
{
    // Comes first because it may throw: the slot then keeps its old key and command, which still
    // match.
    known.command = read(line);
    known.used = true;
    known.key = key;
    known.size = static_cast<std::uint8_t>(line.size());
    return known.command;
}

const TurtleCommand &ProtocolReader::readLongLine(std::string_view line)
{
    // The next long line overwrites this, so the returned reference lasts only until then.
    longLine_ = read(line);
    return longLine_;
}

TurtleCommand ProtocolReader::read(std::string_view line) const
{
    const std::optional<TurtleCommand> command = TurtleCommand::read(line, separator_);
    if (!command) {
        throw runtime::Exception(TurtleCommand::refusal(line, lines_.number()));
    }
    return *command;
}

} // namespace drawing
