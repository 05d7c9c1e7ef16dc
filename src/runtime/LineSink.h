#pragma once

#include <QString>

namespace runtime {

// Where the protocol writer puts its lines, one command a line. An add either takes the
// whole line or raises; it never takes part of a line.
class LineSink
{
public:
    virtual ~LineSink() = default;
    virtual void add(const QString &line) = 0;
};

} // namespace runtime
