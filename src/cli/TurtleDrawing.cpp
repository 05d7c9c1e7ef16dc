// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurtleDrawing.h"

#include "CliMessages.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

// The margin around the drawing, as a part of its size.
constexpr long double kMargin = 0.02L;
// How far from its start the turtle may end and still count as back.
constexpr long double kBackAtStart = 1e-6L;

// Segment ends closer than a billionth of the drawing's size are the same point: a decimal
// places to write them with, and the grid on which they are compared.
int decimalsFor(long double size)
{
    return std::max(0, 9 - static_cast<int>(std::floor(std::log10(size))));
}

QString number(long double value, int decimals)
{
    QString text = QString::number(static_cast<double>(value), 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text == u"-0"_s ? u"0"_s : text;
}

} // namespace

TurtleDrawing::TurtleDrawing(char32_t separator) : separator_(separator) {}

void TurtleDrawing::checkLength(std::uint64_t lines)
{
    if (lines > kMaxLines) {
        throw runtime::Exception(
            cli::formatMessage(cli::Msg::DrawingTooLarge, {QString::number(kMaxLines)}));
    }
}

void TurtleDrawing::follow(const QString &line)
{
    checkLength(static_cast<std::uint64_t>(lineNumber_) + 1);
    ++lineNumber_;
    const QString command = line.left(3);
    const std::optional<long double> amount =
        line.size() > 3 ? runtime::tryTextToFloat(QStringView(line).sliced(3), separator_)
                        : std::nullopt;
    if (!amount || !std::isfinite(*amount)) {
        throw runtime::Exception(
            cli::formatMessage(cli::Msg::NotACommand, {QString::number(lineNumber_), line}));
    }
    if (command == u"VW "_s) {
        move(*amount);
    } else if (command == u"RW "_s) {
        move(-*amount);
    } else if (command == u"DL "_s) {
        heading_ = std::fmod(heading_ + *amount, 360.0L);
    } else if (command == u"DR "_s) {
        heading_ = std::fmod(heading_ - *amount, 360.0L);
    } else {
        throw runtime::Exception(
            cli::formatMessage(cli::Msg::NotACommand, {QString::number(lineNumber_), line}));
    }
}

void TurtleDrawing::move(long double distance)
{
    const long double radians = heading_ * std::numbers::pi_v<long double> / 180;
    // Heading up is towards smaller y on the screen; turning left turns towards smaller x.
    const Point end{position_.x - distance * std::sin(radians),
                    position_.y - distance * std::cos(radians)};
    segments_.emplace_back(position_, end);
    position_ = end;
}

long double TurtleDrawing::Bounds::size() const
{
    return std::max(high.x - low.x, high.y - low.y);
}

TurtleDrawing::Bounds TurtleDrawing::bounds() const
{
    Bounds bounds{{0, 0}, {0, 0}};
    for (const auto &[from, to] : segments_) {
        for (const Point &point : {from, to}) {
            bounds.low = {std::min(bounds.low.x, point.x), std::min(bounds.low.y, point.y)};
            bounds.high = {std::max(bounds.high.x, point.x), std::max(bounds.high.y, point.y)};
        }
    }
    return bounds;
}

bool TurtleDrawing::isBackAtStart() const
{
    const long double size = bounds().size();
    return std::hypot(position_.x, position_.y) <= kBackAtStart * std::max(size, 1.0L);
}

QByteArray TurtleDrawing::svg() const
{
    const Bounds box = bounds();
    const long double size = std::max(box.size(), 1.0L);
    const long double margin = kMargin * size;
    const int decimals = decimalsFor(size);
    const auto coordinates = [decimals](Point p) {
        return number(p.x, decimals) + u' ' + number(p.y, decimals);
    };

    // Each segment once, whichever way the turtle went along it.
    std::set<std::pair<QString, QString>> drawn;
    QString path;
    for (const auto &[from, to] : segments_) {
        const QString a = coordinates(from);
        const QString b = coordinates(to);
        if (a == b || !drawn.insert(std::minmax(a, b)).second) {
            continue;
        }
        path += u"M"_s + a + u"L"_s + b;
    }

    const QString viewBox =
        coordinates({box.low.x - margin, box.low.y - margin}) + u' ' +
        coordinates({box.high.x - box.low.x + 2 * margin, box.high.y - box.low.y + 2 * margin});
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            u"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\""_s +
            viewBox +
            u"\" width=\"800\" height=\"800\">\n"
            u"<path d=\""_s +
            path +
            u"\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
            u"vector-effect=\"non-scaling-stroke\"/>\n</svg>\n"_s)
        .toUtf8();
}
