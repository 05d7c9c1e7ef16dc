// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What a run of the command-line tool left behind.
struct ToolRun
{
    int exitCode = -1;    // or 128 and the number of the signal that ended it
    bool crashed = false; // ended by a signal
    QByteArray out;
    QString err;
    long peakMemory = 0; // bytes, of the largest process of the run

    QString outText() const { return QString::fromUtf8(out); }
};

// How the tool is run: the locale, TMPDIR when given, the file that takes standard output
// when given (else it is collected), what standard input holds, and the script's arguments.
struct ToolCall
{
    QString locale = QString(u'C');
    QString tempDirectory;
    QString outputFile;
    QByteArray input;
    QStringList arguments;
};

// Runs the shell script `script` with the tool as its $0 (BAUM_CLI, which the test's build
// defines) and waits for it to end. The peak memory comes from the system's own count.
inline ToolRun runToolScript(const QString &script, const ToolCall &call = {})
{
    using namespace Qt::Literals::StringLiterals;
    QTemporaryDir files;
    const QByteArray in = files.filePath(u"in"_s).toLocal8Bit();
    const QByteArray out = call.outputFile.isEmpty() ? files.filePath(u"out"_s).toLocal8Bit()
                                                     : call.outputFile.toLocal8Bit();
    const QByteArray err = files.filePath(u"err"_s).toLocal8Bit();
    QFile input(QString::fromLocal8Bit(in));
    if (!input.open(QIODevice::WriteOnly) || input.write(call.input) != call.input.size()) {
        return {};
    }
    input.close();

    // Everything the child needs is made before it exists: after fork() it may only open
    // files and exec.
    std::vector<QByteArray> words{"sh", "-c", script.toUtf8(), BAUM_CLI};
    for (const QString &argument : call.arguments) {
        words.push_back(argument.toUtf8());
    }
    std::vector<QByteArray> variables{"LC_ALL=" + call.locale.toUtf8()};
    if (!call.tempDirectory.isEmpty()) {
        variables.push_back("TMPDIR=" + call.tempDirectory.toUtf8());
    }
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray variable(*entry);
        const QByteArray name = variable.left(variable.indexOf('='));
        if (name != "LC_ALL" && (name != "TMPDIR" || call.tempDirectory.isEmpty())) {
            variables.push_back(variable);
        }
    }
    const auto pointers = [](std::vector<QByteArray> &texts) {
        std::vector<char *> list;
        for (QByteArray &text : texts) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    const std::vector<char *> argv = pointers(words);
    const std::vector<char *> envp = pointers(variables);

    const pid_t child = fork();
    if (child == 0) {
        const int streams[] = {::open(in.constData(), O_RDONLY),
                               ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                               ::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
        for (int stream = 0; stream < 3; ++stream) {
            if (streams[stream] < 0 || ::dup2(streams[stream], stream) < 0) {
                ::_exit(126);
            }
        }
        ::execve("/bin/sh", argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    ToolRun run;
    run.crashed = WIFSIGNALED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakMemory = usage.ru_maxrss * 1024;
    QFile outFile(QString::fromLocal8Bit(out));
    QFile errFile(QString::fromLocal8Bit(err));
    if (call.outputFile.isEmpty() && outFile.open(QIODevice::ReadOnly)) {
        run.out = outFile.readAll();
    }
    if (errFile.open(QIODevice::ReadOnly)) {
        run.err = QString::fromUtf8(errFile.readAll());
    }
    return run;
}
