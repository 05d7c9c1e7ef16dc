// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AfterFirstFrame.h"

#include "widgets/TApplication.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

AfterFirstFrame::AfterFirstFrame(QWidget &window, std::function<void()> action)
    : QObject(&window), action_(std::move(action))
{
    window.installEventFilter(this);
}

// The window paints before its controls do: the action waits for the event loop, after the
// whole frame.
bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            Application->dispatch(action_);
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
