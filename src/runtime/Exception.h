// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Messages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

namespace runtime {

// The base of every error the program raises: it carries the German message that the
// error box or the command line shows.
class Exception : public std::exception
{
public:
    explicit Exception(Msg id, const QList<VisibleText> &arguments = {});
    // A message already formatted from another layer's messages.
    explicit Exception(const QString &message);

    const QString &message() const noexcept { return message_; }
    // Where in the program the error was raised: the return address into the raising code.
    const void *raiseAddress() const noexcept { return raiseAddress_; }
    const char *what() const noexcept override { return utf8_.constData(); }
    virtual const char *className() const noexcept { return "Exception"; }

private:
    Exception(const QString &message, const void *raiseAddress);

    QString message_;
    QByteArray utf8_;
    const void *raiseAddress_;
};

// A text that is no number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    const char *className() const noexcept override { return "EConvertError"; }
};

// The text area cannot take a line, or the system has no timer free.
class EOutOfResources : public Exception
{
public:
    using Exception::Exception;
    const char *className() const noexcept override { return "EOutOfResources"; }
};

// A product of lengths beyond the range of the 80-bit format.
class EOverflow : public Exception
{
public:
    using Exception::Exception;
    const char *className() const noexcept override { return "EOverflow"; }
};

// The recursion has come too close to the end of the stack.
class EStackOverflow : public Exception
{
public:
    using Exception::Exception;
    const char *className() const noexcept override { return "EStackOverflow"; }
};

} // namespace runtime
