// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace drawing {
class ProtocolModel;
}

namespace app {

class DrawingPainter;

// Where a worksheet writes the number of each branch: the line number of the line that draws
// it (its VW line, counted from 1), beside the middle of the branch as the painter fits it,
// off the branch and off every other number, preferably off every other branch too. Level by
// level from the trunk down: a level whose numbers do not all find room (its branches too
// short to carry them, or too close to each other) and every deeper level go without.
class BranchNumbers
{
public:
    struct Number
    {
        QString text;
        QRectF box; // where it stands, with room around its digits
    };
    // The box a number's text takes, without room around it.
    using Measure = std::function<QSizeF(const QString &text)>;

    BranchNumbers() = default;
    // The numbers of the segments of `model`, fitted as `painter` fits them, inside `within`
    // (in the painter's coordinates). `padding` is the room around the digits, inside the
    // box.
    BranchNumbers(const drawing::ProtocolModel &model, const DrawingPainter &painter,
                  const QRectF &within, const Measure &measure, double padding);

    const std::vector<Number> &numbers() const { return numbers_; }
    // The first level whose branches go without numbers; none when every branch has one.
    std::optional<int> firstLevelLeftOut() const { return firstLevelLeftOut_; }

private:
    std::vector<Number> numbers_;
    std::optional<int> firstLevelLeftOut_;
};

} // namespace app
