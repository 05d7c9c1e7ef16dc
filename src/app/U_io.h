// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TButton.h"
#include "widgets/TEdit.h"
#include "widgets/TForm.h"
#include "widgets/TLabel.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <cstdint>

// The main window: a depth, a start length and a reduction factor, and one button that
// writes the turtle-graphics protocol of the tree into the text area.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    // The controls of the form description, owned by the form.
    TButton *Button1;
    TMemo *Memo1;
    TSpinEdit *SpinEdit1;
    TEdit *Edit1;
    TEdit *Edit2;
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;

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
