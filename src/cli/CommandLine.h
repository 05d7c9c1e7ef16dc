// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/PictureFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace cli {

// The tool's arguments: options first or anywhere, then depth, start length and factor, or
// with --svg a lone "-" for a protocol on standard input. An argument that begins with a
// single "-" is a value (a negative length or factor), except "-h", the short --help; "--"
// ends the options.
class CommandLine
{
public:
    enum class Action
    {
        WriteProtocol,
        ShowHelp,
        ShowVersion
    };

    // Raises EUsageError for an unknown option, a separator that is not one character or
    // that could be mistaken in a protocol, a bad duration, --animate without --svg,
    // --levels or --level-widths without --svg or with --animate,
    // --version with a value, a wrong number of values, or a depth that is no 32-bit integer.
    static CommandLine parse(const QStringList &arguments);

    Action action = Action::WriteProtocol;
    std::int32_t depth = 0;
    QString length;
    QString factor;
    std::optional<char32_t> separator;
    // With --svg, the drawing instead of the protocol: a still SVG picture, or with --animate
    // an animated one.
    std::optional<drawing::PictureFormat> picture;
    bool readsInput = false;                // with --svg: draw the protocol on standard input
    std::optional<double> animationSeconds; // with --animate: draw it over this many seconds
    drawing::LevelStyle levels; // with --levels and --level-widths: the levels' colours, widths

private:
    void takeOption(const QString &argument, QStringList::const_iterator &next,
                    QStringList::const_iterator end);
    void takeValues(const QStringList &values);
    static double takeSeconds(const QString &value);
};

} // namespace cli
