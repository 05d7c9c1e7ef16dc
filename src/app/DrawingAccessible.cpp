// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingAccessible.h"

#include "app/DrawingView.h"
#include "app/DrawingWindow.h"

#include "widgets/AccessibleFactory.h"

#include <QAccessibleWidget>

namespace app {

namespace {

// Picks the interface by the object's real type through qobject_cast, so the class name Qt passes
// is not needed: the view becomes a graphic, the window a window.
QAccessibleInterface *drawingAccessible(const QString & /*className*/, QObject *object)
{
    if (auto *view = qobject_cast<DrawingView *>(object)) {
        return new QAccessibleWidget(view, QAccessible::Graphic);
    }
    if (auto *window = qobject_cast<DrawingWindow *>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    // Null tells Qt that this factory does not handle the object, so it goes on to others.
    return nullptr;
}

} // namespace

void installDrawingAccessibles()
{
    installAccessibleFactory<drawingAccessible>();
}

} // namespace app
