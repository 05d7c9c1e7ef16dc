// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The command-line tool started through /bin/sh (with the tool, BAUM_CLI, as $0) under
// ptrace, so that a test can hold it between two of its system calls, do something there and
// let it go on. A signal sent from outside promises no such order on a busy machine: the tool
// may have written on long before the signal lands.
class HeldTool
{
public:
    // Starts `script` with its standard error in the file `errors`; the tool waits at its
    // start until it is let run.
    HeldTool(const QString &script, const QString &errors)
    {
        const QByteArray shellScript = script.toUtf8();
        const QByteArray errorFile = QFile::encodeName(errors);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int descriptor =
                ::open(errorFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (descriptor < 0 || ::dup2(descriptor, STDERR_FILENO) < 0 ||
                ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0) {
                ::_exit(126);
            }
            ::execl("/bin/sh", "sh", "-c", shellScript.constData(), BAUM_CLI, nullptr);
            ::_exit(127);
        }
        // A traced program stops with SIGTRAP when its exec has succeeded.
        int status = 0;
        if (pid_ < 0 || !waitFor(status) || !WIFSTOPPED(status) || WSTOPSIG(status) != SIGTRAP) {
            fail(QStringLiteral("the shell did not start under ptrace (status %1)").arg(status));
            return;
        }
        // Marked system-call stops, exec events instead of SIGTRAPs, and the tool killed if
        // the test ends without letting it go.
        if (::ptrace(PTRACE_SETOPTIONS, pid_, nullptr,
                     PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL) < 0) {
            fail(QStringLiteral("ptrace refused: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
    }

    HeldTool(const HeldTool &) = delete;
    HeldTool &operator=(const HeldTool &) = delete;

    ~HeldTool()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            waitFor(status);
        }
    }

    // Lets the tool run, system call by system call, until the one that makes the file `path`
    // larger than `size` bytes has returned, and holds it there: the write that grew the file
    // is over, and the next one has not begun. False when the tool ended first.
    bool holdAfterGrowth(const QString &path, qint64 size)
    {
        const QByteArray file = QFile::encodeName(path);
        int signal = 0;
        while (pid_ > 0 && failure_.isEmpty()) {
            int status = 0;
            if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) < 0 || !waitFor(status)) {
                return fail(QStringLiteral("ptrace lost the tool"));
            }
            if (!WIFSTOPPED(status)) {
                pid_ = -1;
                return fail(QStringLiteral("the tool ended (status %1) before its first write")
                                .arg(status));
            }
            signal = 0;
            if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
                struct stat written
                {};
                if (::stat(file.constData(), &written) == 0 && written.st_size > size) {
                    return true;
                }
            } else if (status >> 16 == 0) {
                // A signal for the tool, not a stop of the tracing: it is passed on.
                signal = WSTOPSIG(status);
            }
        }
        return false;
    }

    // Lets the held tool go on untraced and waits for its end: its exit code, or -1 when a
    // signal ended it.
    int releaseAndWait()
    {
        int status = 0;
        if (pid_ <= 0 || ::ptrace(PTRACE_DETACH, pid_, nullptr, 0) < 0 || !waitFor(status)) {
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Why the tool could not be held.
    QString failure() const { return failure_; }

private:
    bool waitFor(int &status) const
    {
        while (::waitpid(pid_, &status, 0) < 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    bool fail(const QString &why)
    {
        failure_ = why;
        return false;
    }

    pid_t pid_ = -1;
    QString failure_;
};
