#include "runtime/ProtocolWriter.h"

#include "runtime/Exception.h"
#include "runtime/FloatEnvironment.h"
#include "runtime/LengthText.h"

namespace runtime {

namespace {

// The turtle's commands: forward, backward, turn left, turn right.
const QString kForward = QStringLiteral("VW ");
const QString kBackward = QStringLiteral("RW ");
const QString kTurnLeft = QStringLiteral("DL 45");
const QString kTurnRight = QStringLiteral("DR 90");

} // namespace

ProtocolWriter::ProtocolWriter(LineSink &sink, char32_t separator, StackGuard guard)
    : sink_(sink), separator_(separator), guard_(guard)
{}

void ProtocolWriter::write(std::int32_t depth, long double length, long double factor)
{
    const FloatEnvironment environment(FloatEnvironment::Mode::ClearFlags);
    writeTree(depth, length, factor);
}

void ProtocolWriter::writeTree(std::int32_t depth, long double length, long double factor)
{
    guard_.check();
    if (depth < 1) {
        return;
    }
    const QString trunk = lengthText(length, separator_);
    sink_.add(kForward + trunk);
    if (depth > 1) {
        sink_.add(kTurnLeft);
        writeTree(depth - 1, branchLength(length, factor), factor);
        sink_.add(kTurnRight);
        writeTree(depth - 1, branchLength(length, factor), factor);
        sink_.add(kTurnLeft);
    }
    sink_.add(kBackward + trunk);
}

// Formed afresh for each subtree with the 80-bit multiply; an overflow is an error, so no
// infinite length is ever written. Underflow passes: the length becomes tiny or zero.
long double ProtocolWriter::branchLength(long double length, long double factor)
{
    std::feclearexcept(FE_OVERFLOW);
    const long double product = settled(length * factor);
    if (std::fetestexcept(FE_OVERFLOW)) {
        throw EOverflow(Msg::FloatOverflow);
    }
    return product;
}

} // namespace runtime
