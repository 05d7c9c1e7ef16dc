// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include "widgets/TButton.h"
#include "widgets/TEdit.h"
#include "widgets/TForm.h"
#include "widgets/TLabel.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

// The main window: a depth, a start length and a reduction factor, and one button that
// writes the turtle-graphics protocol of the tree into the text area.
class TForm1 : public TForm
{
    Q_OBJECT

    // The form description, built on this form before the controls below are taken from it.
    const std::unique_ptr<Ui::TForm1> form_;

public:
    // The controls of the form description, owned by the form, under the names the program
    // uses. Constant, so that none can be left unset when the form is made.
    TButton *const Button1;
    TMemo *const Memo1;
    TSpinEdit *const SpinEdit1;
    TEdit *const Edit1;
    TEdit *const Edit2;
    TLabel *const Label1;
    TLabel *const Label2;
    TLabel *const Label3;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Empties Memo1, reads the depth and converts both edits' texts (all three before
    // anything is written), then writes the protocol.
    void Button1Click(QObject *Sender);
};

// The one main window, assigned when it is created.
extern TForm1 *Form1;

// Appends the protocol of depth N, trunk length Len and reduction factor Factor to Memo,
// the form's Memo1.
void WriteProtocol(TMemo &Memo, std::int32_t N, runtime::Extended Len, runtime::Extended Factor);
