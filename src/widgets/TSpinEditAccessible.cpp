// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TSpinEditAccessible.h"

#include "widgets/TSpinEdit.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

TSpinEditAccessible::TSpinEditAccessible(TSpinEdit *spinEdit)
    : QAccessibleWidget(spinEdit, QAccessible::SpinBox)
{}

QAccessibleInterface *TSpinEditAccessible::create(const QString &className, QObject *object)
{
    auto *spinEdit = qobject_cast<TSpinEdit *>(object);
    if (className == u"TSpinEdit"_s && spinEdit != nullptr) {
        return new TSpinEditAccessible(spinEdit);
    }
    return nullptr;
}

TSpinEdit *TSpinEditAccessible::spinEdit() const
{
    return static_cast<TSpinEdit *>(widget());
}

void *TSpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TSpinEditAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Value ? spinEdit()->text() : QAccessibleWidget::text(type);
}

QVariant TSpinEditAccessible::currentValue() const
{
    return spinEdit()->Value();
}

void TSpinEditAccessible::setCurrentValue(const QVariant &value)
{
    spinEdit()->setValue(value.toInt());
}

// Equal bounds clamp nothing: then the field takes the whole 32-bit range.
QVariant TSpinEditAccessible::maximumValue() const
{
    const TSpinEdit *field = spinEdit();
    return field->MinValue() == field->MaxValue() ? std::numeric_limits<std::int32_t>::max()
                                                  : field->MaxValue();
}

QVariant TSpinEditAccessible::minimumValue() const
{
    const TSpinEdit *field = spinEdit();
    return field->MinValue() == field->MaxValue() ? std::numeric_limits<std::int32_t>::min()
                                                  : field->MinValue();
}

QVariant TSpinEditAccessible::minimumStepSize() const
{
    return spinEdit()->Increment();
}
