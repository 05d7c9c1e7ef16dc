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

namespace {

constexpr QKeyCombination kShowKey = Qt::Key_F5;

} // namespace

DrawingWindowOpener::DrawingWindowOpener(QWidget &form, TMemo &memo, char32_t separator)
    : QObject(&form), form_(form), memo_(memo), separator_(separator)
{
    auto *shortcut = new QShortcut(QKeySequence(kShowKey), &form);
    connect(shortcut, &QShortcut::activated, this, dispatched(this, &DrawingWindowOpener::open));
    // The menu names the key; the form's shortcut above is what it presses (a context menu's
    // entries take no keys of their own).
    addMemoAction(app::messageText(app::Msg::ShowDrawing), &DrawingWindowOpener::open)
        ->setShortcut(QKeySequence(kShowKey));
    addMemoAction(app::messageText(app::Msg::SaveProtocol), &DrawingWindowOpener::saveProtocol);
    // The window follows the text area and goes with it.
    connect(&memo, &QObject::destroyed, this, [this] { window_.reset(); });
}

DrawingWindowOpener::~DrawingWindowOpener() = default;

QAction *DrawingWindowOpener::addMemoAction(const QString &text,
                                            void (DrawingWindowOpener::*handler)())
{
    auto *action = new QAction(text, this);
    // So that its key is never the form's shortcut's rival.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, dispatched(this, handler));
    memo_.addContextAction(action);
    return action;
}

void DrawingWindowOpener::open()
{
    if (!window_) {
        window_ = std::make_unique<DrawingWindow>(memo_, separator_, files_);
    }
    window_->showBeside(form_, keptInSight());
}

// The text area and what stands above and left of it in the form (its button), with the
// frame drawn around it, on the screen.
QRect DrawingWindowOpener::keptInSight() const
{
    const QPoint corner = memo_.mapTo(&form_, memo_.rect().bottomRight()) + QPoint(1, 1);
    return QRect(form_.mapToGlobal(QPoint()), form_.mapToGlobal(corner));
}

void DrawingWindowOpener::saveProtocol()
{
    files_.saveProtocol(&form_, memo_.toPlainText());
}

} // namespace app
