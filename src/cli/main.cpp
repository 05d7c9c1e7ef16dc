// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll-cli: writes the turtle-graphics protocol of the recursive binary tree to
// standard output, with exactly the conversions and texts of the window, or a drawing of it.

#include "CliMessages.h"
#include "CommandLine.h"
#include "EUsageError.h"
#include "StdoutSink.h"

#include "drawing/DrawingMessages.h"
#include "drawing/TurtleDrawing.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"
#include "runtime/VisibleText.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using cli::Msg;

namespace {

const QString kProgram = u"baumprotokoll-cli"_s;

// Writes the text and a line end, in UTF-8; false when it could not be written out.
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

// Says that the memory ran out, if even that can still be said; exit status 1.
int reportOutOfMemory() noexcept
{
    try {
        print(stderr, runtime::messageText(runtime::Msg::OutOfMemory) + u'.');
    } catch (const std::bad_alloc &) {
        // Nothing more can be told.
    }
    return 1;
}

// The arguments as text. Arguments are UTF-8: one that is not is a wrong call, never a
// text with replacement characters in it.
QStringList readArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        if (!runtime::isValidUtf8(bytes)) {
            throw EUsageError(Msg::BadArgumentEncoding, {runtime::visibleText(bytes)});
        }
        arguments.append(QString::fromUtf8(bytes));
    }
    return arguments;
}

// Tells the error being handled; exit status 1. An error of the program's own has its
// message, any other the general one, so that nothing reaches std::terminate.
int reportCurrentError() noexcept
{
    try {
        try {
            throw;
        } catch (const runtime::Exception &error) {
            print(stderr, error.message() + u'.');
        } catch (const std::bad_alloc &) {
            return reportOutOfMemory();
        } catch (...) {
            print(stderr, runtime::messageText(runtime::Msg::UnknownError) + u'.');
        }
    } catch (const std::bad_alloc &) {
        return reportOutOfMemory();
    }
    return 1;
}

int printResult(const QString &text)
{
    if (print(stdout, text)) {
        return 0;
    }
    print(stderr, cli::messageText(Msg::WriteFailed) + u'.');
    return 1;
}

// Writes out what was completed before an error.
void flushAfterError(StdoutSink &output)
{
    try {
        output.flush();
    } catch (const runtime::Exception &) {
        // The first error is the one to tell.
    }
}

// Runs `work`, which writes to `output`. An error ends it with its message and exit status
// 1; what was written before the error stays when `keepsWhatWasDone` (the lines of a
// protocol), and is left to `work` otherwise (a picture is whole or nothing).
int reportingErrors(StdoutSink &output, bool keepsWhatWasDone, const std::function<void()> &work)
{
    try {
        work();
        output.flush();
        return 0;
    } catch (...) {
        if (keepsWhatWasDone) {
            flushAfterError(output);
        }
        return reportCurrentError();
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

// The picture is written only once the protocol could be drawn, so an error in the protocol
// never leaves a broken picture. Standard output gets a whole picture or nothing: after a
// later error (a failing write) the buffer is dropped and what went into a regular file is
// taken back; a pipe keeps what it was given.
void draw(StdoutSink &output, const CommandLine &commandLine, char32_t separator)
{
    TurtleDrawing drawing(output, commandLine.animationSeconds);
    try {
        if (commandLine.readsInput) {
            drawing.drawInput(STDIN_FILENO, separator);
        } else {
            const Numbers numbers = readNumbers(commandLine, separator);
            drawing.drawTree(commandLine.depth, numbers.length, numbers.factor, separator);
        }
        output.flush();
    } catch (...) {
        output.retractAll();
        throw;
    }
    if (!drawing.isBackAtStart()) {
        print(stderr, drawing::messageText(drawing::Msg::NotBackAtStart) + u'.');
    }
}

int run(int argc, char *argv[])
{
    const QString usage = cli::formatMessage(Msg::Usage, {kProgram, kProgram});
    CommandLine commandLine;
    try {
        commandLine = CommandLine::parse(readArguments(argc, argv));
    } catch (const EUsageError &error) {
        print(stderr, error.message() + u".\n"_s + usage);
        return 2;
    }
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return printResult(usage + u"\n\n"_s + cli::messageText(Msg::Help));
    case CommandLine::Action::ShowVersion:
        return printResult(cli::formatMessage(Msg::Version, {kProgram, u"" BAUM_VERSION ""_s}));
    case CommandLine::Action::WriteProtocol:
        break;
    }
    const char32_t separator = commandLine.separator.value_or(runtime::systemDecimalSeparator());
    StdoutSink output(STDOUT_FILENO);
    return reportingErrors(output, !commandLine.svg, [&] {
        if (commandLine.svg) {
            draw(output, commandLine, separator);
        } else {
            const Numbers numbers = readNumbers(commandLine, separator);
            runtime::ProtocolWriter(output, separator)
                .write(commandLine.depth, numbers.length, numbers.factor);
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that stops early (| head) ends the tool at once and quietly, as it ends cat.
    std::signal(SIGPIPE, SIG_DFL);
    // A file-size limit (ulimit -f) makes a write fail, told like any other failing write,
    // instead of ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);

    // Memory can run out anywhere, the output buffer included: always the same message.
    // Every other error is told too.
    try {
        return run(argc, argv);
    } catch (...) {
        return reportCurrentError();
    }
}
