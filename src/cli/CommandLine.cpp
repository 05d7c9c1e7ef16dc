// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/EUsageError.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalText.h"
#include "runtime/IntegerText.h"

#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace cli {

namespace {

// The shortest animation, in seconds: the millisecond that the picture writes them to. It is
// the 80-bit number that its text gives, as the duration is.
const runtime::Extended kShortestAnimation = runtime::textToFloat(u"0.001", U'.');
// The longest animation, in seconds: an hour.
constexpr runtime::Extended kLongestAnimation = runtime::Extended::fromInteger(3600);

// Marks of punctuation that are no dashes by their category but look like one, and so like a
// minus sign: the hyphen bullet, the swung dash, the dash with left upturn.
constexpr std::u32string_view kDashLookAlikes = U"\u2043\u2053\u2E43";

// Whether `character` can separate the decimals in a protocol without being mistaken for
// part of a number or of the line around it: a punctuation mark (as the Arabic decimal
// separator U+066B is one), but no dash and nothing that looks like one. Digits, signs,
// letters such as the exponent's E, blanks and invisible characters are no punctuation.
bool canSeparate(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return kDashLookAlikes.find(character) == std::u32string_view::npos;
    default:
        return false;
    }
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine commandLine;
    QStringList values;
    bool optionsEnded = false;
    for (auto next = arguments.cbegin(); next != arguments.cend();) {
        const QString &argument = *next++;
        if (!optionsEnded && argument == u"-h"_s) {
            commandLine.action = Action::ShowHelp;
        } else if (optionsEnded || !argument.startsWith(u"--"_s)) {
            values.append(argument);
        } else if (argument == u"--"_s) {
            optionsEnded = true;
        } else {
            commandLine.takeOption(argument, next, arguments.cend());
        }
    }
    if (commandLine.action == Action::WriteProtocol) {
        commandLine.takeValues(values);
    } else if (commandLine.action == Action::ShowVersion && !values.isEmpty()) {
        throw EUsageError(Msg::VersionWithValues, {values.first()});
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
        picture = drawing::PictureFormat::Svg;
    } else if (name == u"--levels"_s && equals < 0) {
        levels.colours = true;
    } else if (name == u"--level-widths"_s && equals < 0) {
        levels.widths = true;
    } else if (name == u"--animate"_s) {
        if (equals < 0 && next == end) {
            throw EUsageError(Msg::MissingOptionValue, {name});
        }
        animationSeconds = takeSeconds(equals < 0 ? *next++ : argument.sliced(equals + 1));
    } else if (name == u"--decimal-separator"_s) {
        if (equals < 0 && next == end) {
            throw EUsageError(Msg::MissingOptionValue, {name});
        }
        const QString value = equals < 0 ? *next++ : argument.sliced(equals + 1);
        if (runtime::codePointCount(value) != 1) {
            throw EUsageError(Msg::BadSeparator, {value});
        }
        separator = static_cast<char32_t>(value.toUcs4().first());
        if (!canSeparate(*separator)) {
            throw EUsageError(Msg::SeparatorNotAllowed,
                              {runtime::VisibleText::withBlanksEscaped(value)});
        }
    } else {
        throw EUsageError(Msg::UnknownOption, {argument});
    }
}

// Seconds with a point or a comma, whatever the decimal separator of the protocol: a
// duration is no protocol length.
double CommandLine::takeSeconds(const QString &value)
{
    const std::optional<runtime::Extended> seconds =
        runtime::tryTextToFloat(QString(value).replace(u',', u'.'), U'.');
    if (!seconds || !(*seconds >= kShortestAnimation && *seconds <= kLongestAnimation)) {
        throw EUsageError(Msg::BadDuration, {value});
    }
    return seconds->toDouble();
}

void CommandLine::takeValues(const QStringList &values)
{
    if (animationSeconds) {
        if (!picture) {
            throw EUsageError(Msg::AnimateWithoutSvg);
        }
        picture = drawing::PictureFormat::SvgAnimation;
    }
    // An animation reveals one path in the protocol's order, so it has one colour and width.
    if (levels.any()) {
        const QString option = levels.colours ? u"--levels"_s : u"--level-widths"_s;
        if (!picture) {
            throw EUsageError(Msg::LevelsWithoutSvg, {option});
        }
        if (animationSeconds) {
            throw EUsageError(Msg::LevelsWithAnimation, {option});
        }
    }
    if (picture && values == QStringList{u"-"_s}) {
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

} // namespace cli
