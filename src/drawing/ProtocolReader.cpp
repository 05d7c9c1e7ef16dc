// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ProtocolReader.h"

#include "runtime/Exception.h"

namespace drawing {

const TurtleCommand &ProtocolReader::read(std::optional<TurtleCommand> &command,
                                          std::string_view line) const
{
    command = TurtleCommand::read(line, separator_);
    if (!command) {
        throw runtime::Exception(TurtleCommand::refusal(line, lines_.number()));
    }
    return *command;
}

} // namespace drawing
