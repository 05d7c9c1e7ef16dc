// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/ProtocolWriter.h"

#include "runtime/Exception.h"
#include "runtime/FloatEnvironment.h"
#include "runtime/LengthText.h"

namespace runtime {

namespace {

// The turtle's commands: forward, backward, turn left, turn right.
const QString kForward = QStringLiteral("VW ");
const QString kBackward = QStringLiteral("RW ");
const ProtocolLine kTurnLeft(QStringLiteral("DL 45"));
const ProtocolLine kTurnRight(QStringLiteral("DR 90"));

} // namespace

ProtocolWriter::ProtocolWriter(LineSink &sink, char32_t separator, StackGuard guard)
    : sink_(sink), separator_(separator), guard_(guard)
{}

void ProtocolWriter::write(std::int32_t depth, long double length, long double factor)
{
    const FloatEnvironment environment(FloatEnvironment::Mode::ClearFlags);
    levels_.clear();
    factor_ = factor;
    writeTree(depth, 0, length);
}

std::uint64_t ProtocolWriter::lineCount(std::int32_t depth)
{
    if (depth < 1) {
        return 0;
    }
    if (depth > 61) {
        return UINT64_MAX;
    }
    return 7 * (std::uint64_t{1} << (depth - 1)) - 5;
}

void ProtocolWriter::writeTree(std::int32_t depth, std::size_t level, long double length)
{
    guard_.check();
    if (depth < 1) {
        return;
    }
    const Level &trunk = levelOf(level, length);
    sink_.add(trunk.forward);
    if (depth > 1) {
        sink_.add(kTurnLeft);
        const std::uint64_t subtreeStart = sink_.mark();
        writeTree(depth - 1, level + 1, branchLength(level));
        const std::uint64_t subtreeEnd = sink_.mark();
        sink_.add(kTurnRight);
        if (!sink_.repeat(subtreeStart, subtreeEnd)) {
            writeTree(depth - 1, level + 1, branchLength(level));
        }
        sink_.add(kTurnLeft);
    }
    sink_.add(trunk.backward);
}

const ProtocolWriter::Level &ProtocolWriter::levelOf(std::size_t level, long double length)
{
    if (level == levels_.size()) {
        const QString text = lengthText(length, separator_);
        levels_.push_back({length, ProtocolLine(kForward + text), ProtocolLine(kBackward + text)});
    }
    return levels_[level];
}

// The 80-bit product of the trunk and the factor; an overflow is an error, so no infinite
// length is ever written. Underflow passes: the length becomes tiny or zero.
long double ProtocolWriter::branchLength(std::size_t level) const
{
    if (level + 1 < levels_.size()) {
        return levels_[level + 1].length;
    }
    std::feclearexcept(FE_OVERFLOW);
    const long double product = settled(levels_[level].length * factor_);
    if (std::fetestexcept(FE_OVERFLOW)) {
        throw EOverflow(Msg::FloatOverflow);
    }
    return product;
}

} // namespace runtime
