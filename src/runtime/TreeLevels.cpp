// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/TreeLevels.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/LengthText.h"

using namespace Qt::Literals::StringLiterals;

namespace runtime {

namespace {

// The turtle's moves: forward and backward.
const QString kForward = u"VW "_s;
const QString kBackward = u"RW "_s;

} // namespace

TreeLevels::TreeLevels(Extended length, Extended factor, char32_t separator)
    : factor_(factor), separator_(separator)
{
    append(length);
}

const TreeLevels::Level &TreeLevels::at(std::size_t level)
{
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
    levels_.push_back(
        {length, text, readBack, ProtocolLine(kForward + text), ProtocolLine(kBackward + text)});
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

} // namespace runtime
