// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TSpinButton.h"

#include <QAccessibleInterface>
#include <QPointer>

// One of a spin field's two buttons as screen readers see it: a push button named "Erhöhen" or
// "Verringern" that steps the field's value when pressed. Both halves are drawn by one widget,
// so this interface stands for a part of it, a child of the spin field's own interface.
class SpinStepAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SpinStepAccessible(TSpinButton &buttons, TSpinButton::Half half);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<TSpinButton> buttons_;
    TSpinButton::Half half_;
};
