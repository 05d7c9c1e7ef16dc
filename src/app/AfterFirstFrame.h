// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace app {

// Runs an action once a window has painted its first frame, when the event loop is back:
// work that the first frame does not show (the window icon's sizes) waits until the user
// sees the window. It deletes itself then, or with the window.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget &window, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> action_;
    bool painted_ = false;
};

} // namespace app
