// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace runtime {

// Both loops retry only on EINTR and otherwise leave errno as the failing call set it, so a caller
// can consult it after -1.
ssize_t readSome(int descriptor, char *bytes, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(descriptor, bytes, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

std::size_t writeAll(int descriptor, const char *bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(descriptor, bytes + done, size - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A return of 0 ends the loop too: without progress, trying again could spin forever.
        if (written <= 0) {
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

} // namespace runtime
