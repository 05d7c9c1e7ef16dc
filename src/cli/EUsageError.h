// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliMessages.h"

#include "runtime/Exception.h"

namespace cli {

// A call of the tool that cannot be carried out as written.
class EUsageError : public runtime::Exception
{
public:
    explicit EUsageError(cli::Msg id, const QList<runtime::VisibleText> &arguments = {})
        : Exception(cli::formatMessage(id, arguments))
    {}
    const char *className() const noexcept override { return "EUsageError"; }
};

} // namespace cli
