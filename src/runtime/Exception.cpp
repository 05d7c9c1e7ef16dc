// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Exception.h"

#include "runtime/CodePoints.h"

namespace runtime {

// Out of line, so that the return address is one into the code that raises the error.
[[gnu::noinline]] Exception::Exception(Msg id, const QList<VisibleText> &arguments)
    : Exception(formatMessage(id, arguments), __builtin_return_address(0))
{}

[[gnu::noinline]] Exception::Exception(const QString &message)
    : Exception(message, __builtin_return_address(0))
{}

Exception::Exception(const QString &message, const void *raiseAddress)
    : message_(firstCodePoints(message, kMaxMessageLength)), utf8_(message_.toUtf8()),
      raiseAddress_(raiseAddress)
{}

} // namespace runtime
