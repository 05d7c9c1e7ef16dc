// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include <functional>

// A push button. While it has the focus it is drawn as the default button, Return (without
// Shift, Ctrl or Alt) and Space click it, and the arrow keys move the focus on to the
// neighbouring controls. A click runs OnClick through the application's dispatch.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    std::function<void(QObject *sender)> OnClick;

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runOnClick();
};
