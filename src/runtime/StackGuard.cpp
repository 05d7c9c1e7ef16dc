// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/StackGuard.h"

#include "runtime/Exception.h"

#include <pthread.h>

#include <algorithm>

namespace runtime {

namespace {

std::uintptr_t frameAddress(const void *frame)
{
    return reinterpret_cast<std::uintptr_t>(frame);
}

// The lowest address the thread's stack may grow to, as the system reports it, with no
// more than kLargestStack below its top. Zero when the system cannot tell.
std::uintptr_t stackBottom()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return 0;
    }
    void *lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known) {
        return 0;
    }
    const std::uintptr_t top = frameAddress(lowest) + size;
    return top - std::min(size, StackGuard::kLargestStack);
}

} // namespace

StackGuard::StackGuard(std::size_t budget)
{
    const std::uintptr_t here = frameAddress(__builtin_frame_address(0));
    std::uintptr_t bottom = stackBottom();
    if (bottom == 0 || bottom >= here) {
        // Unknown bounds: assume the smallest stack a thread commonly gets.
        bottom = here - std::min<std::uintptr_t>(here, 1024 * 1024);
    }
    const std::uintptr_t withReserve = bottom + kReserve;
    const std::uintptr_t withBudget = here - std::min<std::uintptr_t>(here, budget);
    limit_ = std::max(withReserve, withBudget);
}

void StackGuard::check() const
{
    if (frameAddress(__builtin_frame_address(0)) < limit_) {
        throw EStackOverflow(Msg::StackOverflow);
    }
}

} // namespace runtime
