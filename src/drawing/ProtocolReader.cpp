// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolReader.h"

#include "runtime/Exception.h"

namespace drawing {

TurtleCommand ProtocolReader::read(std::string_view line) const
{
    const std::optional<TurtleCommand> command = TurtleCommand::read(line, separator_);
    if (!command) {
        throw runtime::Exception(TurtleCommand::refusal(line, lines_.number()));
    }
    return *command;
}

} // namespace drawing
