#include "runtime/Exception.h"

#include "runtime/CodePoints.h"

namespace runtime {

Exception::Exception(const QString &message)
    : message_(firstCodePoints(message, kMaxMessageLength)), utf8_(message_.toUtf8())
{}

Exception::Exception(Msg id, const QStringList &arguments) : Exception(formatMessage(id, arguments))
{}

} // namespace runtime
