// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TButton.h"

#include "widgets/TApplication.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

// Builds a push button whose clicks reach the assignable OnClick through the application's
// dispatch, so an error raised there is shown instead of passing into Qt. Arrow keys move the
// focus, and the button with the focus is drawn as the default one.
TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, dispatched(this, &TButton::runOnClick));
}

void TButton::runOnClick()
{
    if (OnClick) {
        OnClick(this);
    }
}

void TButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    if (hasFocus()) {
        option->features |= QStyleOptionButton::DefaultButton;
    }
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is not tested, since the keypad's Enter carries it and must still click.
    const bool plain =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            click();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}
