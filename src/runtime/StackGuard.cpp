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

struct StackBounds
{
    std::uintptr_t bottom; // the lowest address the stack may grow to; 0 when unknown
    std::uintptr_t top;
};

// The thread's stack as the system reports it, with no more than kLargestStack below its
// top.
StackBounds readStackBounds()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return {0, 0};
    }
    void *lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known) {
        return {0, 0};
    }
    const std::uintptr_t top = frameAddress(lowest) + size;
    return {top - std::min(size, StackGuard::kLargestStack), top};
}

// Read once per thread: for the main thread the system reads /proc/self/maps to tell.
const StackBounds &threadStack()
{
    thread_local const StackBounds bounds = readStackBounds();
    return bounds;
}

} // namespace

StackGuard::StackGuard(std::size_t budget)
{
    const std::uintptr_t here = frameAddress(__builtin_frame_address(0));
    StackBounds stack = threadStack();
    if (stack.bottom == 0 || stack.bottom >= here || stack.top < here) {
        // Unknown bounds: assume the smallest stack a thread commonly gets.
        stack = {here - std::min<std::uintptr_t>(here, 1024 * 1024), here};
    }
    const std::size_t reserve = std::min(kReserve, (stack.top - stack.bottom) / kReserveShare);
    const std::uintptr_t withReserve = stack.bottom + reserve;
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
