// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace runtime {

// Watches the thread's real stack so that a deep recursion ends with EStackOverflow
// instead of a crash. It compares frame addresses, not addresses of locals, because
// AddressSanitizer may keep locals on a heap "fake stack".
class StackGuard
{
public:
    // Left free below the limit for unwinding and for showing the error: a quarter of the
    // stack, so that a small stack still takes a few levels, and never more than this.
    static constexpr std::size_t kReserve = 256 * 1024;
    static constexpr std::size_t kReserveShare = 4;
    // Where the stack size is unlimited, the recursion takes no more than this.
    static constexpr std::size_t kLargestStack = 64 * 1024 * 1024;

    // `budget` bounds the stack that the guarded code may take below the frame that
    // constructs the guard; the thread's own stack bounds it in any case.
    explicit StackGuard(std::size_t budget = std::numeric_limits<std::size_t>::max());

    // Raises EStackOverflow when the calling frame lies below the limit.
    void check() const;

private:
    std::uintptr_t limit_ = 0;
};

} // namespace runtime
