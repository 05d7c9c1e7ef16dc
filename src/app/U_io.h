// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_TFORM1.h"

#include "widgets/TForm.h"

#include <cstdint>

// The main window: a depth, a start length and a reduction factor, and one button that
// writes the turtle-graphics protocol of the tree into the text area.
class TForm1 : public TForm, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Empties Memo1, reads the depth and converts both edits' texts (all three before
    // anything is written), then writes the protocol.
    void Button1Click(QObject *Sender);
};

// The one main window, assigned when it is created.
extern TForm1 *Form1;

// Appends the protocol of depth N, trunk length Len and reduction factor Factor to
// Form1's Memo1.
void WriteProtocol(std::int32_t N, long double Len, long double Factor);
