// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/U_io.h"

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

// The form description's controls, made on `form`.
std::unique_ptr<Ui::TForm1> builtOn(TForm1 *form)
{
    auto description = std::make_unique<Ui::TForm1>();
    description->setupUi(form);
    return description;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : TForm(parent), form_(builtOn(this)), Button1(form_->Button1), Memo1(form_->Memo1),
      SpinEdit1(form_->SpinEdit1), Edit1(form_->Edit1), Edit2(form_->Edit2), Label1(form_->Label1),
      Label2(form_->Label2), Label3(form_->Label3)
{
    loaded();
    SpinEdit1->setDecimalSeparator(Application->decimalSeparator());
    Button1->OnClick = [this](QObject *Sender) { Button1Click(Sender); };
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(QObject * /*Sender*/)
{
    Memo1->Clear();
    const std::int32_t N = SpinEdit1->Value();
    const char32_t separator = Application->decimalSeparator();
    const runtime::Extended Len = runtime::textToFloat(Edit1->text(), separator);
    const runtime::Extended Factor = runtime::textToFloat(Edit2->text(), separator);
    WriteProtocol(*Memo1, N, Len, Factor);
}

void WriteProtocol(TMemo &Memo, std::int32_t N, runtime::Extended Len, runtime::Extended Factor)
{
    // Nothing is drawn while a handler runs; so the text area lays out the protocol once.
    TMemoStrings &lines = Memo.Lines();
    const TMemoStrings::Update update(lines);
    MemoLineSink sink(lines);
    runtime::ProtocolWriter(sink, Application->decimalSeparator()).write(N, Len, Factor);
}
