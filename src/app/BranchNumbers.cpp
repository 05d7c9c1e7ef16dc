// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BranchNumbers.h"

#include "app/DrawingPainter.h"

#include "drawing/ProtocolModel.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The places along a branch where its number may stand, the middle first.
constexpr std::array kAlong{0.5, 0.3, 0.7};

// A grid of square cells over an area, each holding the items (numbers or branches) that
// reach into it: what stands near a box is found among a few cells, not among all items.
class Grid
{
public:
    Grid(const QRectF &area, double cell)
        : area_(area), cell_(cell),
          columns_(std::max(1, static_cast<int>(std::ceil(area.width() / cell)))),
          rows_(std::max(1, static_cast<int>(std::ceil(area.height() / cell)))),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
    {}

    void addBox(const QRectF &box, int item)
    {
        const Cells cells = cellsOf(box);
        for (int y = cells.top; y <= cells.bottom; ++y) {
            for (int x = cells.left; x <= cells.right; ++x) {
                cell(x, y).push_back(item);
            }
        }
    }
    // A line goes into the cells it passes, found by steps of half a cell.
    void addLine(const QLineF &line, int item)
    {
        const int steps = static_cast<int>(std::ceil(2 * line.length() / cell_));
        for (int step = 0; step <= steps; ++step) {
            const QPointF point = line.pointAt(steps > 0 ? double(step) / steps : 0);
            std::vector<int> &items = cell(column(point.x()), row(point.y()));
            if (items.empty() || items.back() != item) {
                items.push_back(item);
            }
        }
    }
    // Whether `test` holds for an item in the cells around `box`, one cell more on each side.
    template <class Test> bool anyNear(const QRectF &box, const Test &test) const
    {
        const Cells cells = cellsOf(box.adjusted(-cell_, -cell_, cell_, cell_));
        for (int y = cells.top; y <= cells.bottom; ++y) {
            for (int x = cells.left; x <= cells.right; ++x) {
                const std::vector<int> &items = cells_[index(x, y)];
                if (std::any_of(items.begin(), items.end(), test)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    struct Cells
    {
        int left;
        int top;
        int right;
        int bottom;
    };

    int column(double x) const
    {
        return std::clamp(static_cast<int>(std::floor((x - area_.left()) / cell_)), 0,
                          columns_ - 1);
    }
    int row(double y) const
    {
        return std::clamp(static_cast<int>(std::floor((y - area_.top()) / cell_)), 0, rows_ - 1);
    }
    Cells cellsOf(const QRectF &box) const
    {
        return {column(box.left()), row(box.top()), column(box.right()), row(box.bottom())};
    }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * columns_ + x); }
    std::vector<int> &cell(int x, int y) { return cells_[index(x, y)]; }

    QRectF area_;
    double cell_;
    int columns_;
    int rows_;
    std::vector<std::vector<int>> cells_;
};

// Whether `line` passes through `box`.
bool crosses(const QLineF &line, const QRectF &box)
{
    if (box.contains(line.p1()) || box.contains(line.p2())) {
        return true;
    }
    const std::array edges{
        QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
        QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&line](const QLineF &edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// The boxes of `size` beside `branch` where its number may stand, in the order they are
// preferred: on either side of its middle, then nearer its ends; each box as far from the
// branch as it must be not to touch it, and `gap` more.
std::vector<QRectF> placesBeside(const QLineF &branch, QSizeF size, double gap)
{
    const QLineF unit = branch.unitVector();
    const QPointF along = unit.p2() - unit.p1();
    const QPointF across(-along.y(), along.x());
    const double distance =
        std::abs(across.x()) * size.width() / 2 + std::abs(across.y()) * size.height() / 2 + gap;
    std::vector<QRectF> places;
    for (const double part : kAlong) {
        for (const double side : {1.0, -1.0}) {
            QRectF box(QPointF(), size);
            box.moveCenter(branch.pointAt(part) + side * distance * across);
            places.push_back(box);
        }
    }
    return places;
}

} // namespace

BranchNumbers::BranchNumbers(const drawing::ProtocolModel &model, const DrawingPainter &painter,
                             const QRectF &within, const Measure &measure, double padding)
{
    const std::vector<drawing::ProtocolModel::Segment> &segments = model.segments();
    std::vector<QLineF> branches;
    branches.reserve(segments.size());
    for (const drawing::ProtocolModel::Segment &segment : segments) {
        branches.emplace_back(painter.place(segment.from), painter.place(segment.to));
    }
    const double cell = 2 * (measure(u"0"_s).height() + 2 * padding);
    Grid numbersNear(within, cell);
    Grid branchesNear(within, cell);
    for (std::size_t i = 0; i < branches.size(); ++i) {
        branchesNear.addLine(branches[i], static_cast<int>(i));
    }

    // Where a number may go: inside the area, on no other number.
    const auto isFree = [&](const QRectF &box) {
        return within.contains(box) && !numbersNear.anyNear(box, [&](int other) {
            return numbers_[static_cast<std::size_t>(other)].box.intersects(box);
        });
    };
    const auto crossesABranch = [&](const QRectF &box) {
        return branchesNear.anyNear(box, [&](int branch) {
            return crosses(branches[static_cast<std::size_t>(branch)], box);
        });
    };

    int level = -1;
    std::size_t levelBegins = 0;
    for (const int segment : model.segmentsByLevel()) {
        const drawing::ProtocolModel::Segment &drawn = segments[static_cast<std::size_t>(segment)];
        if (drawn.level != level) {
            level = drawn.level;
            levelBegins = numbers_.size();
        }
        const QString text = QString::number(drawn.line + 1);
        const QSizeF size = measure(text) + QSizeF(2 * padding, 2 * padding);
        const QLineF &branch = branches[static_cast<std::size_t>(segment)];
        std::vector<QRectF> places;
        if (branch.length() >= size.height()) {
            places = placesBeside(branch, size, padding);
            places.erase(std::remove_if(places.begin(), places.end(),
                                        [&](const QRectF &box) { return !isFree(box); }),
                         places.end());
        }
        if (places.empty()) {
            numbers_.resize(levelBegins);
            firstLevelLeftOut_ = level;
            return;
        }
        const auto clear = std::find_if(places.begin(), places.end(),
                                        [&](const QRectF &box) { return !crossesABranch(box); });
        numbers_.push_back({text, clear != places.end() ? *clear : places.front()});
        numbersNear.addBox(numbers_.back().box, static_cast<int>(numbers_.size() - 1));
    }
}

} // namespace app
