// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QString>
#include <QWidget>

// The first button, label or field of `window` that is smaller than its text needs, so that
// its label is cut, or an empty text when there is none; a label that wraps must be as high
// as its text is at its width. Wait for it: a window lays out its controls anew once the
// event loop is back.
inline QString firstClipped(const QWidget &window)
{
    using namespace Qt::Literals::StringLiterals;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible() || !(qobject_cast<const QAbstractButton *>(control) ||
                                       qobject_cast<const QLabel *>(control) ||
                                       qobject_cast<const QAbstractSpinBox *>(control))) {
            continue;
        }
        const auto *label = qobject_cast<const QLabel *>(control);
        const QSize needed = label != nullptr && label->wordWrap()
                                 ? QSize(0, label->heightForWidth(label->width()))
                                 : control->minimumSizeHint();
        const QString where = QString::fromUtf8(control->metaObject()->className()) + u' ' +
                              control->accessibleName() + u' ' + QDebug::toString(control->size()) +
                              u" for "_s + QDebug::toString(needed);
        if (control->width() < needed.width() || control->height() < needed.height()) {
            return where;
        }
    }
    return {};
}
