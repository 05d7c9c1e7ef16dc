// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll-cli: writes the turtle-graphics protocol of the recursive binary tree to
// standard output, with exactly the conversions and texts of the window, or a drawing of it.

#include "CliMessages.h"
#include "CommandLine.h"
#include "EUsageError.h"
#include "StdoutSink.h"
#include "TurtleDrawing.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using cli::Msg;

namespace {

const QString kProgram = u"baumprotokoll-cli"_s;

// False when the text could not be written out.
bool print(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
    return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

int printResult(const QString &text)
{
    if (print(stdout, text)) {
        return 0;
    }
    print(stderr, cli::messageText(Msg::WriteFailed) + u'.');
    return 1;
}

// Runs `work`, which writes to `output`. An error ends it with its message and exit status
// 1; what was written before the error stays.
int reportingErrors(StdoutSink &output, const std::function<void()> &work)
{
    try {
        work();
        output.flush();
        return 0;
    } catch (const runtime::Exception &error) {
        try {
            output.flush();
        } catch (const runtime::Exception &) {
            // The first error is the one to tell.
        }
        print(stderr, error.message() + u'.');
        return 1;
    }
}

// The start length and the factor; both are read before anything is written, as in the
// window.
struct Numbers
{
    long double length;
    long double factor;
};

Numbers readNumbers(const CommandLine &commandLine, char32_t separator)
{
    return {runtime::textToFloat(commandLine.length, separator),
            runtime::textToFloat(commandLine.factor, separator)};
}

void followInput(TurtleDrawing &drawing)
{
    QFile input;
    if (!input.open(STDIN_FILENO, QIODevice::ReadOnly)) {
        throw runtime::Exception(cli::messageText(Msg::ReadFailed));
    }
    QList<QByteArray> lines = input.readAll().split('\n');
    if (lines.last().isEmpty()) {
        lines.removeLast(); // the line end of the last line
    }
    for (QByteArray &line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        drawing.follow(QString::fromUtf8(line));
    }
}

// The SVG is made in memory and written only when the whole protocol could be drawn, so an
// error never leaves a broken picture.
void draw(StdoutSink &output, const CommandLine &commandLine, char32_t separator)
{
    TurtleDrawing drawing(separator);
    if (commandLine.readsInput) {
        followInput(drawing);
    } else {
        const Numbers numbers = readNumbers(commandLine, separator);
        TurtleDrawing::checkLength(runtime::ProtocolWriter::lineCount(commandLine.depth));
        runtime::ProtocolWriter(drawing, separator)
            .write(commandLine.depth, numbers.length, numbers.factor);
    }
    if (!drawing.isBackAtStart()) {
        print(stderr, cli::messageText(Msg::NotBackAtStart) + u'.');
    }
    output.write(drawing.svg());
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that stops early (| head) ends the tool at once and quietly, as it ends cat.
    std::signal(SIGPIPE, SIG_DFL);

    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString usage = cli::formatMessage(Msg::Usage, {kProgram, kProgram});
    CommandLine commandLine;
    try {
        commandLine = CommandLine::parse(arguments);
    } catch (const EUsageError &error) {
        print(stderr, error.message() + u".\n"_s + usage);
        return 2;
    }
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return printResult(usage + u"\n\n"_s + cli::messageText(Msg::Help));
    case CommandLine::Action::ShowVersion:
        return printResult(
            cli::formatMessage(Msg::Version, {kProgram, QStringLiteral(BAUM_VERSION)}));
    case CommandLine::Action::WriteProtocol:
        break;
    }
    const char32_t separator = commandLine.separator.value_or(runtime::systemDecimalSeparator());
    StdoutSink output(STDOUT_FILENO);
    return reportingErrors(output, [&] {
        if (commandLine.svg) {
            draw(output, commandLine, separator);
        } else {
            const Numbers numbers = readNumbers(commandLine, separator);
            runtime::ProtocolWriter(output, separator)
                .write(commandLine.depth, numbers.length, numbers.factor);
        }
    });
}
