// baumprotokoll-cli: writes the turtle-graphics protocol of the recursive binary tree to
// standard output, with exactly the conversions and texts of the window.

#include "CommandLine.h"
#include "StdoutSink.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/ProtocolWriter.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using runtime::Msg;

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
    print(stderr, runtime::messageText(Msg::CliWriteFailed) + u'.');
    return 1;
}

int writeProtocol(const CommandLine &commandLine)
{
    StdoutSink sink(STDOUT_FILENO);
    try {
        const char32_t separator =
            commandLine.separator.value_or(runtime::systemDecimalSeparator());
        const long double length = runtime::textToFloat(commandLine.length, separator);
        const long double factor = runtime::textToFloat(commandLine.factor, separator);
        runtime::ProtocolWriter(sink, separator).write(commandLine.depth, length, factor);
        sink.flush();
        return 0;
    } catch (const runtime::Exception &error) {
        try {
            sink.flush(); // the lines written before the error stay
        } catch (const runtime::Exception &) {
            // The first error is the one to tell.
        }
        print(stderr, error.message() + u'.');
        return 1;
    }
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
    const QString usage = runtime::formatMessage(Msg::CliUsage, {kProgram});
    CommandLine commandLine;
    try {
        commandLine = CommandLine::parse(arguments);
    } catch (const UsageError &error) {
        print(stderr, error.message() + u".\n"_s + usage);
        return 2;
    }
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return printResult(usage + u"\n\n"_s + runtime::messageText(Msg::CliHelp));
    case CommandLine::Action::ShowVersion:
        return printResult(
            runtime::formatMessage(Msg::CliVersion, {kProgram, QStringLiteral(BAUM_VERSION)}));
    case CommandLine::Action::WriteProtocol:
        break;
    }
    return writeProtocol(commandLine);
}
