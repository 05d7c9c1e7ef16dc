// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TSpinEdit.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/TSpinEditAccessible.h"

#include "runtime/IntegerText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget *parent, TSpinButton::TimerStart timerStart)
    : TEdit(parent), button_(new TSpinButton(*this, std::move(timerStart)))
{
    // Screen readers learn of every spin field through its own interface, from the first on.
    installAccessibleFactory<TSpinEditAccessible::create>();
    button_->OnUpClick = [this] { step(increment_); };
    button_->OnDownClick = [this] { step(-increment_); };
}

std::int32_t TSpinEdit::Value() const
{
    return clamped(runtime::textToInt32(text()).value_or(minValue_));
}

void TSpinEdit::setValue(std::int32_t value)
{
    const QString plain = QString::number(clamped(value));
    if (plain != text()) {
        setText(plain);
    }
}

std::int32_t TSpinEdit::clamped(std::int32_t value) const
{
    return minValue_ == maxValue_ ? value : std::clamp(value, minValue_, maxValue_);
}

// 32-bit arithmetic that wraps: 2147483647 + 1 gives -2147483648.
void TSpinEdit::step(std::int32_t by)
{
    setValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value()) +
                                       static_cast<std::uint32_t>(by)));
}

bool TSpinEdit::acceptsTyped(const QString &text) const
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [separator = separator_](uint c) {
        const bool control = c < 32 && c != u'\r';
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == separator || control;
    });
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(increment_);
        return;
    case Qt::Key_Down:
        step(-increment_);
        return;
    case Qt::Key_Delete: // an editing key, not a typed character
        break;
    default:
        // With Ctrl held a key is a command (Ctrl+V pastes), not a typed character.
        if (event->modifiers() & Qt::ControlModifier) {
            break;
        }
        if (!event->text().isEmpty() && !acceptsTyped(event->text())) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    TEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!acceptsTyped(event->commitString())) {
        QApplication::beep();
        event->accept();
        return;
    }
    TEdit::inputMethodEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    TEdit::resizeEvent(event);
    // Inside the field's one-pixel border, which stays closed all round.
    button_->setGeometry(width() - 1 - TSpinButton::kWidth, 1, TSpinButton::kWidth, height() - 2);
    const QMargins margins = textMargins();
    setTextMargins(margins.left(), margins.top(), margins.left() + 1 + TSpinButton::kWidth,
                   margins.bottom());
}
