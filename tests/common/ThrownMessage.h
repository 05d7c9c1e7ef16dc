// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The message of the `Exception` that `action` throws, or a note that it threw nothing: one
// QCOMPARE then shows what was expected and what happened. Any other exception fails the test.
template <class Exception, class Action> QString thrownMessage(Action &&action)
{
    using namespace Qt::Literals::StringLiterals;
    try {
        action();
    } catch (const Exception &error) {
        return error.message();
    }
    return u"(nothing thrown)"_s;
}
