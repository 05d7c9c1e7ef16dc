// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace runtime {

// A text that comes from outside, made safe to quote in a message: every character that
// would act on a terminal or hide in a message box (control characters, the invisible
// format characters such as the bidirectional overrides, line and paragraph separators,
// lone surrogates) is written as an escape instead: "\x1B" below 128, "\u202E" above.
QString visibleText(QStringView text);

// The same for bytes that should be UTF-8; each byte that belongs to no valid UTF-8
// sequence is written as "\xFF".
QString visibleText(QByteArrayView utf8);

// True when `bytes` are valid UTF-8 throughout: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool isValidUtf8(QByteArrayView bytes);

} // namespace runtime
