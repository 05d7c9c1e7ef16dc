// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TSpinEdit;

// What screen readers learn of a spin field: a spin box, named by its label, with its
// value, which they may also step or set.
class TSpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TSpinEditAccessible(TSpinEdit *spinEdit);

    // The factory that QAccessible asks for every object.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TSpinEdit *spinEdit() const;
};
