// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TEdit.h"
#include "widgets/TSpinButton.h"

#include <cstdint>

// An integer field with up and down buttons. Its Value is its text read as a 32-bit integer
// (decimal, or hexadecimal after "$"), MinValue when the text is no such integer; reading
// it never fails, and the text is never rewritten when the focus leaves (007 stays 007).
// Up and down step by Increment with 32-bit wrap-around. Typed characters other than
// digits, signs, the decimal separator and control characters are dropped with a beep;
// pasted text is taken as it is.
class TSpinEdit : public TEdit
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue USER true)
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)

public:
    // `timerStart` starts the buttons' repeat timer.
    explicit TSpinEdit(QWidget *parent = nullptr,
                       TSpinButton::TimerStart timerStart = TSpinButton::startSystemTimer);

    // The decimal separator that may be typed (".", until the form hands over the user's).
    void setDecimalSeparator(char32_t separator) { separator_ = separator; }

    // Clamped to MinValue ... MaxValue only when the two differ.
    std::int32_t Value() const;
    // Writes the plain decimal form, only where it differs from the text.
    void setValue(std::int32_t value);
    std::int32_t MinValue() const { return minValue_; }
    void setMinValue(std::int32_t value) { minValue_ = value; }
    std::int32_t MaxValue() const { return maxValue_; }
    void setMaxValue(std::int32_t value) { maxValue_ = value; }
    std::int32_t Increment() const { return increment_; }
    void setIncrement(std::int32_t increment) { increment_ = increment; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::int32_t clamped(std::int32_t value) const;
    void step(std::int32_t by);
    bool acceptsTyped(const QString &text) const;

    TSpinButton *button_;
    char32_t separator_ = U'.';
    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 0;
    std::int32_t increment_ = 1;
};
