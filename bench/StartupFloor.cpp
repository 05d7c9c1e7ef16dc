// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a plain Qt window as large as baumprotokoll's, with the same kinds
// of widgets at the same places in the same font, shown at once.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind
{
    Label,
    Button,
    TextArea,
    Field
};

// The form's controls: what they are, their text and their place in the window.
struct Control
{
    Kind kind;
    const char16_t *text;
    QRect edges;
};

constexpr Control kControls[] = {
    {Kind::Label, u"n =", {208, 8, 20, 16}},
    {Kind::Label, u"Startlänge:", {208, 48, 70, 16}},
    {Kind::Label, u"Verkleinerungsfaktor:", {208, 88, 137, 16}},
    {Kind::Button, u"Protokoll zur Kochkurve", {24, 8, 169, 33}},
    {Kind::TextArea, u"Protokoll", {24, 48, 169, 313}},
    {Kind::Field, u"1", {232, 8, 49, 26}},
    {Kind::Field, u"30", {288, 48, 121, 24}},
    {Kind::Field, u"1", {352, 88, 121, 24}},
};

QWidget *made(const Control &control, QWidget *window)
{
    const QString text = QString::fromUtf16(control.text);
    switch (control.kind) {
    case Kind::Label:
        return new QLabel(text, window);
    case Kind::Button:
        return new QPushButton(text, window);
    case Kind::TextArea:
        return new QPlainTextEdit(text, window);
    case Kind::Field:
        return new QLineEdit(text, window);
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Form1"_s);
    QFont font(u"DejaVu Sans Condensed"_s);
    font.setPixelSize(14);
    window.setFont(font);
    window.resize(679, 483);
    for (const Control &control : kControls) {
        made(control, &window)->setGeometry(control.edges);
    }
    window.show();
    return QApplication::exec();
}
