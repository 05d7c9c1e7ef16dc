// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "EUsageError.h"

#include "runtime/CodePoints.h"
#include "runtime/IntegerText.h"

using namespace Qt::Literals::StringLiterals;
using cli::Msg;

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine commandLine;
    QStringList values;
    bool optionsEnded = false;
    for (auto next = arguments.cbegin(); next != arguments.cend();) {
        const QString &argument = *next++;
        if (optionsEnded || !argument.startsWith(u"--"_s)) {
            values.append(argument);
        } else if (argument == u"--"_s) {
            optionsEnded = true;
        } else {
            commandLine.takeOption(argument, next, arguments.cend());
        }
    }
    if (commandLine.action == Action::WriteProtocol) {
        commandLine.takeValues(values);
    }
    return commandLine;
}

void CommandLine::takeOption(const QString &argument, QStringList::const_iterator &next,
                             QStringList::const_iterator end)
{
    const qsizetype equals = argument.indexOf(u'=');
    const QString name = argument.first(equals < 0 ? argument.size() : equals);
    if (name == u"--help"_s && equals < 0) {
        action = Action::ShowHelp;
    } else if (name == u"--version"_s && equals < 0) {
        action = action == Action::ShowHelp ? action : Action::ShowVersion;
    } else if (name == u"--svg"_s && equals < 0) {
        svg = true;
    } else if (name == u"--decimal-separator"_s) {
        if (equals < 0 && next == end) {
            throw EUsageError(Msg::MissingOptionValue, {name});
        }
        const QString value = equals < 0 ? *next++ : argument.sliced(equals + 1);
        if (runtime::codePointCount(value) != 1) {
            throw EUsageError(Msg::BadSeparator, {value});
        }
        separator = static_cast<char32_t>(value.toUcs4().first());
    } else {
        throw EUsageError(Msg::UnknownOption, {argument});
    }
}

void CommandLine::takeValues(const QStringList &values)
{
    if (svg && values == QStringList{u"-"_s}) {
        readsInput = true;
        return;
    }
    if (values.size() != 3) {
        throw EUsageError(Msg::ArgumentCount);
    }
    // Unlike the window's depth field, an unreadable depth is an error here: on a command
    // line a silently empty protocol would mislead.
    const std::optional<std::int32_t> readDepth = runtime::textToInt32(values[0]);
    if (!readDepth) {
        throw EUsageError(Msg::BadDepth, {values[0]});
    }
    depth = *readDepth;
    length = values[1];
    factor = values[2];
}
