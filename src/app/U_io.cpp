// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "U_io.h"

#include "ui_TFORM1.h"

#include "widgets/TApplication.h"

#include "runtime/DecimalText.h"
#include "runtime/LineSink.h"
#include "runtime/ProtocolWriter.h"

TForm1 *Form1 = nullptr;

namespace {

// The protocol writer's lines go into a memo's line list, each one an insertion of its own.
class MemoLineSink : public runtime::LineSink
{
public:
    explicit MemoLineSink(TMemoStrings &lines) : lines_(lines) {}

    void add(const runtime::ProtocolLine &line) override { lines_.Add(line.text); }

private:
    TMemoStrings &lines_;
};

} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    Ui::TForm1 form;
    form.setupUi(this);
    Button1 = form.Button1;
    Memo1 = form.Memo1;
    SpinEdit1 = form.SpinEdit1;
    Edit1 = form.Edit1;
    Edit2 = form.Edit2;
    Label1 = form.Label1;
    Label2 = form.Label2;
    Label3 = form.Label3;
    loaded();
    Button1->OnClick = [this](QObject *Sender) { Button1Click(Sender); };
}

void TForm1::Button1Click(QObject * /*Sender*/)
{
    Memo1->Clear();
    const std::int32_t N = SpinEdit1->Value();
    const char32_t separator = Application->decimalSeparator();
    const long double Len = runtime::textToFloat(Edit1->text(), separator);
    const long double Factor = runtime::textToFloat(Edit2->text(), separator);
    WriteProtocol(N, Len, Factor);
}

void WriteProtocol(std::int32_t N, long double Len, long double Factor)
{
    // Nothing is drawn while a handler runs; so the text area lays out the protocol once.
    TMemoStrings &lines = Form1->Memo1->Lines();
    const TMemoStrings::Update update(lines);
    MemoLineSink sink(lines);
    runtime::ProtocolWriter(sink, Application->decimalSeparator()).write(N, Len, Factor);
}
