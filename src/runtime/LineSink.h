// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/ProtocolLine.h"

#include <cstdint>

namespace runtime {

// Where the protocol writer puts its lines, one command a line. An add either takes the
// whole line or raises; it never takes part of a line.
class LineSink
{
public:
    virtual ~LineSink() = default;
    virtual void add(const ProtocolLine &line) = 0;

    // The second subtree of a call is the first one again, line for line. A sink that still
    // holds what it took between two marks may take that once more in one step; one that
    // cannot (a text area that takes every line as an insertion of its own) says false, and
    // the writer writes the lines again.
    virtual std::uint64_t mark() const { return 0; }
    virtual bool repeat(std::uint64_t /*from*/, std::uint64_t /*to*/) { return false; }
};

} // namespace runtime
