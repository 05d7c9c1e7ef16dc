// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpinStepAccessible.h"

#include "widgets/WidgetMessages.h"

#include <QWidget>

// Presents one half of a two-button widget to screen readers as a button of its own, though no
// widget exists for it. Geometry, state and the press go through a guarded pointer to the shared
// widget, which turns null when that widget is destroyed; from then on the interface reports
// itself invalid. The half given at construction selects the name, the rectangle and the direction
// of the step.
SpinStepAccessible::SpinStepAccessible(TSpinButton &buttons, TSpinButton::Half half)
    : buttons_(&buttons), half_(half)
{}

bool SpinStepAccessible::isValid() const
{
    return buttons_ != nullptr;
}

QWindow *SpinStepAccessible::window() const
{
    // Also null while the top-level window has no native window yet.
    return buttons_ != nullptr ? buttons_->window()->windowHandle() : nullptr;
}

QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
SpinStepAccessible::relations(QAccessible::Relation /*match*/) const
{
    return {};
}

QAccessibleInterface *SpinStepAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

// The spin field, whose buttons these are.
QAccessibleInterface *SpinStepAccessible::parent() const
{
    return buttons_ != nullptr ? QAccessible::queryAccessibleInterface(buttons_->parentWidget())
                               : nullptr;
}

QAccessibleInterface *SpinStepAccessible::child(int /*index*/) const
{
    return nullptr;
}

int SpinStepAccessible::indexOfChild(const QAccessibleInterface * /*child*/) const
{
    return -1;
}

QString SpinStepAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name) {
        return {};
    }
    return widgets::messageText(half_ == TSpinButton::Half::Up ? widgets::Msg::SpinUpName
                                                               : widgets::Msg::SpinDownName);
}

void SpinStepAccessible::setText(QAccessible::Text /*type*/, const QString & /*text*/) {}

QRect SpinStepAccessible::rect() const
{
    if (buttons_ == nullptr) {
        return {};
    }
    const QRect local = buttons_->rectOf(half_);
    // Screen readers expect screen coordinates, so the corner is mapped and the size kept: a half
    // at (0, 10) in a widget at (200, 300) is reported at (200, 310).
    return {buttons_->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State SpinStepAccessible::state() const
{
    QAccessible::State state;
    if (buttons_ == nullptr) {
        state.invalid = true;
        return state;
    }
    state.invisible = !buttons_->isVisible();
    state.disabled = !buttons_->isEnabled();
    return state;
}

void *SpinStepAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the base must come before the pointer becomes void*, because the action base
    // lies at another address than the object's first base.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList SpinStepAccessible::actionNames() const
{
    return {pressAction()};
}

void SpinStepAccessible::doAction(const QString &actionName)
{
    // A request can arrive after the widget was disabled or destroyed, so both are checked at the
    // time of the press.
    if (actionName == pressAction() && buttons_ != nullptr && buttons_->isEnabled()) {
        buttons_->step(half_);
    }
}

QStringList SpinStepAccessible::keyBindingsForAction(const QString & /*actionName*/) const
{
    return {};
}
