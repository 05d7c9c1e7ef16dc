// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace runtime {

// Reading and writing a file descriptor as the system allows it: a call that a signal
// interrupts is made again, and a write that takes only part of the bytes goes on with the
// rest.

// Reads up to `size` bytes: how many it read, 0 at the end, -1 when the system refuses.
ssize_t readSome(int descriptor, char *bytes, std::size_t size);

// Writes all `size` bytes: how many the system took, fewer than `size` when it refused the
// rest.
std::size_t writeAll(int descriptor, const char *bytes, std::size_t size);

} // namespace runtime
