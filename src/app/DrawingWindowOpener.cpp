// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingWindowOpener.h"

#include "app/AppMessages.h"
#include "app/DrawingWindow.h"
#include "app/ProtocolFiles.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"

#include <QAction>
#include <QShortcut>

namespace app {

DrawingWindowOpener::DrawingWindowOpener(QWidget &form, TMemo &memo, char32_t separator)
    : QObject(&form), form_(form), memo_(memo), separator_(separator)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F5), &form);
    connect(shortcut, &QShortcut::activated, this, dispatched(this, &DrawingWindowOpener::open));
    addMemoAction(app::messageText(app::Msg::ShowDrawing), &DrawingWindowOpener::open);
    addMemoAction(app::messageText(app::Msg::SaveProtocol), &DrawingWindowOpener::saveProtocol);
    // The window follows the text area and goes with it.
    connect(&memo, &QObject::destroyed, this, [this] { window_.reset(); });
}

DrawingWindowOpener::~DrawingWindowOpener() = default;

QAction *DrawingWindowOpener::addMemoAction(const QString &text,
                                            void (DrawingWindowOpener::*handler)())
{
    auto *action = new QAction(text, this);
    connect(action, &QAction::triggered, this, dispatched(this, handler));
    memo_.addContextAction(action);
    return action;
}

void DrawingWindowOpener::open()
{
    if (!window_) {
        window_ = std::make_unique<DrawingWindow>(memo_, separator_, files_);
    }
    window_->showBeside(form_);
}

void DrawingWindowOpener::saveProtocol()
{
    files_.saveProtocol(&form_, memo_.toPlainText());
}

} // namespace app
