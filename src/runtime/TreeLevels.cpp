// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/TreeLevels.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/LengthText.h"

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace runtime {

// Forms the trunks of a tree on demand and keeps them with their finished protocol lines. The
// constructor appends the top trunk, at() extends the row from its deepest level by
// branchLength(), and append() derives the text, the read-back length and both moves from one
// length.
TreeLevels::TreeLevels(Extended length, Extended factor, char32_t separator)
    : factor_(factor), separator_(separator)
{
    append(length);
}

const TreeLevels::Level &TreeLevels::at(std::size_t level)
{
    // The constructor's trunk makes back() valid here. The next length comes from the full
    // product, not from the rounded text, so rounding for display does not add up from level to
    // level.
    while (levels_.size() <= level) {
        append(branchLength(levels_.back().length, factor_));
    }
    return levels_[level];
}

void TreeLevels::append(Extended length)
{
    const QString text = lengthText(length, separator_);
    // A length text is always a number.
    const Extended readBack = tryTextToFloat(text, separator_).value_or(Extended());
    levels_.push_back({length, text, readBack, forwardLine(text), backwardLine(text)});
}

Extended TreeLevels::branchLength(Extended length, Extended factor)
{
    FloatSignals flags;
    const Extended product = Extended::multiply(length, factor, flags);
    if (flags.raised(FloatSignals::Overflow)) {
        throw EOverflow(Msg::FloatOverflow);
    }
    return product;
}

ProtocolLine TreeLevels::forwardLine(const QString &text)
{
    return ProtocolLine(u"VW "_s + text);
}

ProtocolLine TreeLevels::backwardLine(const QString &text)
{
    return ProtocolLine(u"RW "_s + text);
}

ProtocolLine TreeLevels::turnLine(int degrees)
{
    // The sign goes into the command, and the number is written without it: -90 becomes "DR 90".
    return ProtocolLine((degrees < 0 ? u"DR "_s : u"DL "_s) + QString::number(std::abs(degrees)));
}

} // namespace runtime
