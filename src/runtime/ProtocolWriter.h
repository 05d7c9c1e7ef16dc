#pragma once

#include "runtime/LineSink.h"
#include "runtime/StackGuard.h"

#include <cstdint>

namespace runtime {

// Writes the turtle-graphics protocol of a binary tree: a trunk, then, shortened by the
// factor, a left and a right subtree, each turning back to where it began. Every call of
// the recursion leaves the turtle where and as it found it.
class ProtocolWriter
{
public:
    ProtocolWriter(LineSink &sink, char32_t separator, StackGuard guard = StackGuard());

    // Nothing is written for a depth below 1. Raises EOverflow when a branch length leaves
    // the 80-bit range, EStackOverflow when the stack cannot take the next level, and
    // whatever the sink raises; the lines written before stay.
    void write(std::int32_t depth, long double length, long double factor);

private:
    void writeTree(std::int32_t depth, long double length, long double factor);
    static long double branchLength(long double length, long double factor);

    LineSink &sink_;
    char32_t separator_;
    StackGuard guard_;
};

} // namespace runtime
