// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// baumprotokoll-cli: writes the turtle-graphics protocol of the recursive binary tree to
// standard output, with exactly the conversions and texts of the window, or a drawing of it.

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/EUsageError.h"
#include "cli/StdoutSink.h"

#include "drawing/DrawingMessages.h"
#include "drawing/PictureFormat.h"
#include "drawing/PictureWriter.h"
#include "drawing/ProtocolInput.h"
#include "drawing/TreeSource.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"
#include "runtime/VisibleText.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using cli::CommandLine;
using cli::EUsageError;
using cli::Msg;
using cli::StdoutSink;

namespace {

const QString kProgram = u"baumprotokoll-cli"_s;

// Writes the text and a line end, in UTF-8; false when it could not be written out.
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

void printResult(const QString &text)
{
    if (!print(stdout, text)) {
        throw runtime::Exception(cli::messageText(Msg::WriteFailed));
    }
}

// The arguments as text. Arguments are UTF-8: one that is not is a wrong call, never a
// text with replacement characters in it.
QStringList readArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        if (!bytes.isValidUtf8()) {
            throw EUsageError(Msg::BadArgumentEncoding, {runtime::VisibleText(bytes)});
        }
        arguments.append(QString::fromUtf8(bytes));
    }
    return arguments;
}

// The start length and the factor; both are read before anything is written, as in the
// window.
struct Numbers
{
    runtime::Extended length;
    runtime::Extended factor;
};

Numbers readNumbers(const CommandLine &commandLine, char32_t separator)
{
    return {runtime::textToFloat(commandLine.length, separator),
            runtime::textToFloat(commandLine.factor, separator)};
}

// A protocol keeps every whole line written before an error: they go out before the error
// is told (unless the output itself failed, which is the error to tell).
void writeProtocol(StdoutSink &output, const CommandLine &commandLine, char32_t separator)
{
    const Numbers numbers = readNumbers(commandLine, separator);
    try {
        runtime::ProtocolWriter(output, separator)
            .write(commandLine.depth, numbers.length, numbers.factor);
    } catch (...) {
        output.tryFlush();
        throw;
    }
    output.flush();
}

// A picture is written only once the protocol could be drawn, so an error in the protocol
// never leaves a picture behind. After a later error, what the buffer still holds is
// dropped; what went out before stays.
void draw(StdoutSink &output, const CommandLine &commandLine, char32_t separator)
{
    std::unique_ptr<drawing::PictureSource> source;
    if (commandLine.readsInput) {
        source = std::make_unique<drawing::ProtocolInput>(STDIN_FILENO, separator);
    } else {
        const Numbers numbers = readNumbers(commandLine, separator);
        source = std::make_unique<drawing::TreeSource>(commandLine.depth, numbers.length,
                                                       numbers.factor, separator);
    }
    const std::unique_ptr<drawing::PictureWriter> writer =
        drawing::makeWriter(*commandLine.picture, output,
                            {commandLine.animationSeconds.value_or(0), commandLine.levels});
    drawing::draw(*source, *writer);
    output.flush();
    if (!source->isBackAtStart()) {
        print(stderr, drawing::messageText(drawing::Msg::NotBackAtStart) + u'.');
    }
}

// A wrong call ends with its message, the usage and status 2; every other error leaves
// for main().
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
        printResult(usage + u"\n\n"_s + cli::messageText(Msg::Help));
        return 0;
    case CommandLine::Action::ShowVersion:
        printResult(cli::formatMessage(Msg::Version, {kProgram, u"" BAUM_VERSION ""_s}));
        return 0;
    case CommandLine::Action::WriteProtocol:
        break;
    }
    const char32_t separator = commandLine.separator.value_or(runtime::systemDecimalSeparator());
    StdoutSink output(STDOUT_FILENO);
    if (commandLine.picture) {
        draw(output, commandLine, separator);
    } else {
        writeProtocol(output, commandLine, separator);
    }
    return 0;
}

// Tells `message` on standard error; status 1. When memory has run out even for that, the
// line made at start-up is written as it is.
int fail(const QString &message, const QByteArray &outOfMemory) noexcept
{
    try {
        print(stderr, message + u'.');
    } catch (const std::bad_alloc &) {
        std::fwrite(outOfMemory.constData(), 1, static_cast<std::size_t>(outOfMemory.size()),
                    stderr);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that stops early (| head) ends the tool at once and quietly, as it ends cat.
    std::signal(SIGPIPE, SIG_DFL);
    // A file-size limit (ulimit -f) makes a write fail, told like any other failing write,
    // instead of ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // On a terminal, a typed backslash must not look like the start of an escape.
    runtime::setQuotedBackslashesDoubled(true);
    const QByteArray outOfMemory =
        (runtime::messageText(runtime::Msg::OutOfMemory) + u".\n"_s).toUtf8();

    // The one place that tells an error: memory can run out anywhere, the output buffer
    // included, and nothing may reach std::terminate.
    try {
        return run(argc, argv);
    } catch (const runtime::Exception &error) {
        return fail(error.message(), outOfMemory);
    } catch (const std::bad_alloc &) {
        return fail(runtime::messageText(runtime::Msg::OutOfMemory), outOfMemory);
    } catch (...) {
        return fail(runtime::messageText(runtime::Msg::UnknownError), outOfMemory);
    }
}
