// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileDialogAnswer.h"
#include "common/SpinButtons.h"
#include "common/WidgetTest.h"

#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/DrawingWindowOpener.h"
#include "app/U_io.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"
#include "runtime/LineSink.h"
#include "runtime/Messages.h"
#include "runtime/ProtocolWriter.h"
#include "widgets/TMemoStrings.h"
#include "widgets/TSpinButton.h"
#include "widgets/WidgetMessages.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWheelEvent>

#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using app::DrawingWindow;
using runtime::Msg;

namespace {

// The budget, whatever the seed: this many inputs (a key, a click, a press of a spin
// button), or this many protocol lines written, whichever comes first; a click that fills
// the text area costs as much as a few hundred keys. BAUM_MONKEY_SEED repeats a run. Every
// input is slower under the sanitizers, so they get less.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kInputs = 4000;
constexpr qsizetype kLines = 250000;
#else
constexpr int kInputs = 8000;
constexpr qsizetype kLines = 600000;
#endif
constexpr quint64 kDefaultSeed = 20261222;

const Qt::Key kKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Space,
    Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete,
};

// Select all, copy, cut, undo; and stray letters, digits and signs.
const Qt::Key kEditingKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X,      Qt::Key_Z,
                                Qt::Key_E, Qt::Key_0, Qt::Key_Period, Qt::Key_Comma};

// The drawing window's keys: stepping, playing, zooming, moving, full screen, closing.
const QKeyCombination kDrawingKeys[] = {
    Qt::Key_Space,
    Qt::Key_Space,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Right,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::ControlModifier | Qt::Key_Plus,
    Qt::ControlModifier | Qt::Key_Minus,
    Qt::ControlModifier | Qt::Key_0,
    Qt::ControlModifier | Qt::Key_Left,
    Qt::ControlModifier | Qt::Key_Down,
    Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F,
    Qt::Key_Escape,
    Qt::ControlModifier | Qt::Key_W,
};

const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                            Qt::ControlModifier, Qt::AltModifier};

template <class T, std::size_t N> const T &pick(QRandomGenerator &random, const T (&items)[N])
{
    return items[random.bounded(int(N))];
}

QString digits(QRandomGenerator &random, int most)
{
    QString text;
    for (int count = random.bounded(most + 1); count > 0; --count) {
        text += QChar(u'0' + random.bounded(10));
    }
    return text;
}

// A number as a user types it: blanks, a sign, digits, a separator of either kind, an
// exponent, now and then a slip of the finger.
QString numberText(QRandomGenerator &random)
{
    static const QString exponents[] = {u""_s,     u"1"_s,    u"2"_s,     u"-1"_s,  u"+3"_s,
                                        u"4931"_s, u"4932"_s, u"-4951"_s, u"5000"_s};
    static const QString slips[] = {u"x"_s, u"$"_s, u"1 0"_s, u"--"_s, u".."_s, u"\t"_s};
    QString text;
    if (random.bounded(8) == 0) {
        text += u"  "_s;
    }
    if (random.bounded(4) == 0) {
        text += random.bounded(2) == 0 ? u'-' : u'+';
    }
    text += digits(random, 3);
    if (random.bounded(3) == 0) {
        text += random.bounded(3) == 0 ? u',' : u'.';
        text += digits(random, 3);
    }
    if (random.bounded(6) == 0) {
        text += random.bounded(2) == 0 ? u'e' : u'E';
        text += pick(random, exponents);
    }
    if (random.bounded(10) == 0) {
        text += u' ';
    }
    if (random.bounded(20) == 0) {
        text.insert(random.bounded(text.size() + 1), pick(random, slips));
    }
    return text;
}

// A start length: often one that users take, any number as well.
QString lengthText(QRandomGenerator &random)
{
    static const QString usual[] = {u"30"_s, u"30"_s, u"100"_s, u"7.5"_s, u"-7.5"_s, u"1234.5"_s};
    return random.bounded(3) == 0 ? pick(random, usual) : numberText(random);
}

// A reduction factor: mostly below one, as trees are drawn, but any number as well.
QString factorText(QRandomGenerator &random)
{
    static const QString usual[] = {u"0.5"_s, u"0.7"_s, u"1"_s, u"1.5"_s, u"0"_s};
    switch (random.bounded(4)) {
    case 0:
        return u"0."_s + digits(random, 2);
    case 1:
        return pick(random, usual);
    default:
        return numberText(random);
    }
}

// A depth: mostly small trees, some that fill the text area, and texts that read as 0.
QString depthText(QRandomGenerator &random)
{
    static const QString unusual[] = {u"$1F"_s,   u"$FFFFFFFF"_s,  u"-3"_s,  u"65537"_s,
                                      u"32768"_s, u"2147483647"_s, u"007"_s, u"  7"_s,
                                      u"7 "_s,    u"1.5"_s,        u"abc"_s, u"-"_s};
    switch (random.bounded(10)) {
    case 0:
        return pick(random, unusual);
    case 1:
    case 2:
        return QString::number(random.bounded(7, 16));
    default:
        return QString::number(random.bounded(7));
    }
}

// Anything at all: control characters, umlauts, letters.
QString anyText(QRandomGenerator &random)
{
    static const QString pieces[] = {
        u"1"_s,   u"30"_s,  u"0.5"_s,     u"0,5"_s,   u"-7.5"_s,       u"+"_s,
        u"-"_s,   u"."_s,   u","_s,       u"e"_s,     u"E+"_s,         u"1e4931"_s,
        u"$1F"_s, u" "_s,   u"\t"_s,      u"\r\n"_s,  u"\x01"_s,       u"\x1b"_s,
        u"ä"_s,   u"abc"_s, u"9e-4951"_s, u"65537"_s, u"\U0001F333"_s, u"$FFFFFFFF"_s,
    };
    QString text;
    for (int count = random.bounded(1, 6); count > 0; --count) {
        text += pick(random, pieces);
    }
    return text;
}

// The lines of a protocol: nothing but whole commands, each ended by a line end.
bool holdsWholeLines(const QString &text)
{
    static const QRegularExpression command(
        u"^((VW|RW) -?[0-9]+([.,][0-9]+)?(E[0-9]+)?|DL 45|DR 90)$"_s);
    if (text.isEmpty()) {
        return true;
    }
    if (!text.endsWith(u'\n')) {
        return false;
    }
    const QStringList lines = text.chopped(1).split(u'\n');
    return std::all_of(lines.begin(), lines.end(),
                       [](const QString &line) { return command.match(line).hasMatch(); });
}

QStringList linesOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.chopped(1).split(u'\n');
}

// The length of lines in the text area, each followed by CR LF.
qsizetype lengthOf(const QStringList &lines)
{
    qsizetype length = 0;
    for (const QString &line : lines) {
        length += line.size() + 2;
    }
    return length;
}

// What a click must do: the protocol that the three fields call for, written by the
// run-time layer into a plain list up to the first line that no longer fits into the text
// area, and the message of the error box that belongs to it (none when it is empty).
struct Expectation
{
    QStringList lines;
    QString message;
    bool full = false; // the last line is the one that the text area cannot take
};

class ListSink : public runtime::LineSink
{
public:
    struct Full
    {};

    void add(const runtime::ProtocolLine &line) override
    {
        lines.append(line.text);
        length_ += line.text.size() + 2;
        if (length_ > TMemoStrings::kCapacity) {
            throw Full();
        }
    }

    QStringList lines;

private:
    qsizetype length_ = 0;
};

Expectation expectationOf(const TForm1 &form)
{
    Expectation expected;
    ListSink sink;
    const char32_t separator = Application->decimalSeparator();
    try {
        const std::int32_t depth = form.SpinEdit1->Value();
        const runtime::Extended length = runtime::textToFloat(form.Edit1->text(), separator);
        const runtime::Extended factor = runtime::textToFloat(form.Edit2->text(), separator);
        runtime::ProtocolWriter(sink, separator).write(depth, length, factor);
    } catch (const ListSink::Full &) {
        expected.message = widgets::messageText(widgets::Msg::InsertLineFailed);
        expected.full = true;
    } catch (const runtime::Exception &error) {
        expected.message = error.message();
    }
    expected.lines = std::move(sink.lines);
    return expected;
}

QString shortened(const QStringList &lines)
{
    const QString text = lines.mid(0, 6).join(u" / "_s);
    return lines.size() > 6 ? u"%1 ... (%2 lines)"_s.arg(text).arg(lines.size()) : text;
}

// The text area's lines as the drawing reads them, and the level of each, counted anew: a
// VW line opens a call, an RW line closes the innermost open one, and every line is at the
// level of the calls open on it.
struct CountedLines
{
    explicit CountedLines(const QString &text)
        : lines(text.split(u'\n')),
          textLines(text.isEmpty() ? 0 : int(text.count(u'\n')) + (text.endsWith(u'\n') ? 0 : 1))
    {
        int open = 0;
        for (const QString &line : lines) {
            open += line.startsWith(u"VW "_s) ? 1 : 0;
            levels.append(open);
            open -= line.startsWith(u"RW "_s) && open > 0 ? 1 : 0;
        }
    }

    QStringList lines;
    int textLines;
    QList<int> levels;
};

// Why the drawing window's status line does not tell the caret's line and its level of
// `counted`, or nothing when it does.
QString statusDisagreement(const QString &status, int caret, const CountedLines &counted)
{
    static const QRegularExpression atLine(u"^Zeile (\\d+) von (\\d+) · Ebene (\\d+) · (.*)$"_s);
    static const QRegularExpression afterEnd(
        u"^Nach Zeile (\\d+) von (\\d+) · alles gezeichnet( · .*)?$"_s);
    static const QRegularExpression unreadable(u"Zeile (\\d+) ist kein Turtle-Befehl"_s);
    const QString said =
        u"the status '%1' for the caret on line %2 of %3: "_s.arg(status).arg(caret + 1).arg(
            counted.textLines);
    if (counted.textLines == 0) {
        return status == u"Das Textfeld enthält kein Protokoll"_s ? QString()
                                                                  : said + u"no protocol"_s;
    }
    // The lines before the first that is no command were read; without such a line, all.
    const QRegularExpressionMatch refused = unreadable.match(status);
    const int read = refused.hasMatch() ? refused.captured(1).toInt() - 1 : counted.textLines;
    if (const QRegularExpressionMatch end = afterEnd.match(status); end.hasMatch()) {
        return end.captured(1).toInt() == counted.textLines &&
                       end.captured(2).toInt() == counted.textLines && caret >= counted.textLines
                   ? QString()
                   : said + u"not after the end"_s;
    }
    const QRegularExpressionMatch at = atLine.match(status);
    if (!at.hasMatch()) {
        // The first line is no command, or too large to draw.
        return read == 0 || status.startsWith(u"Das Bild ist zu groß"_s) ? QString()
                                                                         : said + u"no line"_s;
    }
    const int line = at.captured(1).toInt() - 1;
    if (at.captured(2).toInt() != counted.textLines) {
        return said + u"another number of lines"_s;
    }
    // Read to its end, the protocol shows the caret after its last line end as after the end.
    const bool tooLarge = status.contains(u"Das Bild ist zu groß"_s);
    if (line < 0 || line >= read || (!tooLarge && line != std::min(caret, read - 1)) ||
        (tooLarge && line > caret) || (!refused.hasMatch() && !tooLarge && caret >= read)) {
        return said + u"another line"_s;
    }
    if (at.captured(3).toInt() != counted.levels[line]) {
        return said + u"level %1 counted"_s.arg(counted.levels[line]);
    }
    return at.captured(4).startsWith(counted.lines[line]) ? QString() : said + u"another command"_s;
}

// A random user at the keyboard and the mouse. After every action it checks what must hold;
// after every click, that the text area holds what the fields call for.
class Monkey
{
public:
    Monkey(TForm1 &form, app::DrawingWindowOpener &drawing, quint64 seed)
        : form_(form), drawing_(drawing),
          random_(std::array<quint32, 2>{quint32(seed), quint32(seed >> 32)}.data(), 2),
          fileDialogs_([this](QFileDialog &dialog) {
              fail(u"a file dialog opened"_s);
              dialog.reject();
          })
    {
        clickHandler_ = form_.Button1->OnClick;
        form_.Button1->OnClick = [this](QObject *sender) {
            ++clicks_;
            clickInputs_ = {form_.SpinEdit1->text(), form_.Edit1->text(), form_.Edit2->text()};
            inClick_ = true;
            const auto clicked = qScopeGuard([this] { inClick_ = false; });
            clickHandler_(sender);
        };
        memoWatch_ = QObject::connect(form_.Memo1, &QPlainTextEdit::textChanged, [this] {
            if (!inClick_) {
                memoEdited_ = true;
            }
        });
    }

    ~Monkey()
    {
        QObject::disconnect(memoWatch_);
        form_.Button1->OnClick = clickHandler_;
    }

    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // What went wrong first, or an empty text.
    QString play()
    {
        if (!QTest::qWaitForWindowActive(&form_)) {
            return u"the window never became active"_s;
        }
        while (!spent() && failure_.isEmpty()) {
            act();
        }
        if (failure_.isEmpty() && typedIntoFields_ == 0) {
            failure_ = u"no typed character ever reached a field"_s;
        }
        if (failure_.isEmpty() && writtenProtocols_ == 0) {
            failure_ = u"no click wrote a protocol"_s;
        }
        if (failure_.isEmpty() && drawingChecks_ == 0) {
            failure_ = u"the drawing window was never checked"_s;
        }
        qInfo("%d inputs, %d clicks, %lld lines, %d protocols compared, %d boxes, %d characters "
              "typed into the fields, %d statuses of the drawing checked",
              inputs_, clicks_, qlonglong(lines_), writtenProtocols_, boxes_, typedIntoFields_,
              drawingChecks_);
        return failure_;
    }

private:
    bool spent() const { return inputs_ >= kInputs || lines_ >= kLines; }

    // Where the keyboard goes: the focused control, or the window itself.
    QWidget *target() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == &form_ ? focus : &form_;
    }

    DrawingWindow *shownDrawing() const
    {
        DrawingWindow *window = drawing_.window();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }

    // As a user who clicks into a window's title before going on in it.
    void activate(QWidget &window)
    {
        if (!window.isActiveWindow()) {
            window.activateWindow();
            // The event loop once is mostly enough; waiting would sleep first.
            QCoreApplication::processEvents();
            if (!window.isActiveWindow() && !QTest::qWaitForWindowActive(&window)) {
                fail(u"the window %1 does not become active"_s.arg(window.windowTitle()));
            }
        }
    }

    bool isField(const QWidget *widget) const
    {
        return widget == form_.SpinEdit1 || widget == form_.Edit1 || widget == form_.Edit2;
    }

    void act()
    {
        const int action = random_.bounded(32);
        if (action >= 24) {
            actInTheDrawing(action);
            return;
        }
        activate(form_);
        switch (action) {
        case 0:
        case 1:
        case 2:
            step([this] { QTest::mouseClick(form_.Button1, Qt::LeftButton); });
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            typeText();
            break;
        case 9:
            paste();
            break;
        case 10:
        case 11:
            step([this] { pressSpinButton(); });
            break;
        case 12:
        case 13:
            step([this] { clickInto(); });
            break;
        case 14:
        case 15:
            step([this] {
                QTest::keyClick(target(), pick(random_, kEditingKeys),
                                random_.bounded(3) == 0 ? Qt::NoModifier : Qt::ControlModifier);
            });
            break;
        default:
            step([this] {
                QTest::keyClick(target(), pick(random_, kKeys), pick(random_, kModifiers));
            });
        }
    }

    // F5 in the main window; when the drawing is shown, its keys, buttons, clicks into it and
    // the mouse wheel there.
    void actInTheDrawing(int action)
    {
        DrawingWindow *window = shownDrawing();
        if (window == nullptr || action == 24) {
            activate(form_);
            step([this] { QTest::keyClick(&form_, Qt::Key_F5); });
            return;
        }
        activate(*window);
        auto &view = *window->findChild<app::DrawingView *>();
        switch (action) {
        case 25:
            step([this, window] {
                QList<QPushButton *> buttons;
                for (QPushButton *button : window->findChildren<QPushButton *>()) {
                    // Saving opens a file dialog, which another test answers.
                    if (!button->text().contains(u"speichern"_s)) {
                        buttons.append(button);
                    }
                }
                QTest::mouseClick(buttons[random_.bounded(int(buttons.size()))], Qt::LeftButton);
            });
            break;
        case 26:
            step([this, &view] {
                const QPoint place(random_.bounded(view.width()), random_.bounded(view.height()));
                QTest::mouseClick(&view, Qt::LeftButton, {}, place);
            });
            break;
        case 27:
            step([this, &view] {
                const QPointF place(random_.bounded(view.width()), random_.bounded(view.height()));
                QWheelEvent wheel(place, view.mapToGlobal(place), QPoint(),
                                  QPoint(0, random_.bounded(2) == 0 ? 120 : -120), Qt::NoButton,
                                  random_.bounded(3) == 0 ? Qt::NoModifier : Qt::ControlModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&view, &wheel);
            });
            break;
        default:
            step([this, window] {
                QWidget *focus = QApplication::focusWidget();
                const QKeyCombination key = pick(random_, kDrawingKeys);
                QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window,
                                key.key(), key.keyboardModifiers());
            });
        }
    }

    // Mostly a user replaces what a field holds.
    void maybeSelectAll()
    {
        if (random_.bounded(4) != 0) {
            step([this] { QTest::keyClick(target(), Qt::Key_A, Qt::ControlModifier); });
        }
    }

    // Runs one user input, answering the error box it may raise, and checks the window.
    void step(const std::function<void()> &input)
    {
        if (!failure_.isEmpty() || spent()) {
            return;
        }
        ++inputs_;
        const int clicksBefore = clicks_;
        const AnsweredBox box = answeringErrorBoxes(input);
        boxes_ += box.shown ? 1 : 0;
        if (clicks_ != clicksBefore) {
            memoEdited_ = false;
            check(clicks_ == clicksBefore + 1,
                  u"one input clicked %1 times"_s.arg(clicks_ - clicksBefore));
            checkClick(box);
        } else {
            check(!box.shown, u"an error box without a click: %1"_s.arg(box.text));
        }
        checkMemoLines();
        checkDrawing();
        // Closed, the drawing leaves the activation to the window manager, which the
        // offscreen platform has not: the user clicks into the main window.
        QWidget *active = QApplication::activeWindow();
        if (active != &form_ && (active == nullptr || active != drawing_.window())) {
            activate(form_);
        }
    }

    // While the drawing is shown, its status line names the caret's line and its level, once
    // it has read the text (when the event loop is back).
    void checkDrawing()
    {
        DrawingWindow *window = shownDrawing();
        if (window == nullptr || !failure_.isEmpty()) {
            return;
        }
        const int revision = form_.Memo1->document()->revision();
        if (revision != countedRevision_) {
            counted_ = CountedLines(form_.Memo1->toPlainText());
            countedRevision_ = revision;
        }
        const auto *status = window->findChild<QLabel *>(u"status"_s);
        const auto disagreement = [this, status] {
            return statusDisagreement(status->text(), form_.Memo1->textCursor().blockNumber(),
                                      counted_);
        };
        ++drawingChecks_;
        // The event loop once is mostly enough; waiting would sleep first.
        if (!disagreement().isEmpty()) {
            QCoreApplication::processEvents();
        }
        if (!QTest::qWaitFor([&] { return disagreement().isEmpty(); })) {
            fail(disagreement());
        }
    }

    // Text typed key by key into whatever has the focus, as far as it moves. The text suits
    // the focused field, so that the fields hold real, varied numbers; now and then anything.
    void typeText()
    {
        if (random_.bounded(3) == 0) {
            step([this] { clickInto(); });
        }
        maybeSelectAll();
        const QWidget *field = target();
        QString text = anyText(random_);
        if (random_.bounded(12) != 0) {
            if (field == form_.SpinEdit1) {
                text = depthText(random_);
            } else if (field == form_.Edit1) {
                text = lengthText(random_);
            } else if (field == form_.Edit2) {
                text = factorText(random_);
            }
        }
        for (const char32_t c : text.toUcs4()) {
            step([this, c] { typeCharacter(c); });
        }
    }

    // QTest knows keys only for printable ASCII; any other character comes as a key event
    // that carries just its text, as an input method sends.
    void typeCharacter(char32_t c)
    {
        QWidget *widget = target();
        const auto *edit = qobject_cast<QLineEdit *>(widget);
        const QString before = edit != nullptr ? edit->text() : QString();
        if (c >= 0x20 && c < 0x7F) {
            QTest::keyClick(widget, char(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
        }
        if (isField(widget) && edit->text() != before) {
            ++typedIntoFields_;
        }
    }

    void paste()
    {
        QApplication::clipboard()->setText(random_.bounded(2) == 0 ? depthText(random_)
                                                                   : anyText(random_));
        step([this] { QTest::keyClick(target(), Qt::Key_V, Qt::ControlModifier); });
    }

    void clickInto()
    {
        QWidget *control = std::array<QWidget *, 4>{form_.Memo1, form_.SpinEdit1, form_.Edit1,
                                                    form_.Edit2}[random_.bounded(4)];
        QTest::mouseClick(control, Qt::LeftButton, {},
                          QPoint(random_.bounded(1, control->width() - 16), control->height() / 2));
    }

    void pressSpinButton()
    {
        TSpinButton &button = spinButtonOf(*form_.SpinEdit1);
        const QPoint upper(7, 3);
        const QPoint lower(7, button.height() - 4);
        const bool up = random_.bounded(2) == 0;
        QTest::mousePress(&button, Qt::LeftButton, {}, up ? upper : lower);
        QTest::mouseRelease(&button, Qt::LeftButton, {},
                            random_.bounded(4) == 0 ? (up ? lower : upper) : (up ? upper : lower));
    }

    // After a click without a box the text area holds exactly the protocol of the fields;
    // after one with a box, the box names what stopped it, and the text area holds what was
    // written up to there.
    void checkClick(const AnsweredBox &box)
    {
        const QStringList inputs{form_.SpinEdit1->text(), form_.Edit1->text(), form_.Edit2->text()};
        if (!check(inputs == clickInputs_, u"the fields changed during the click"_s)) {
            return;
        }
        const Expectation expected = expectationOf(form_);
        const QString memo = form_.Memo1->toPlainText();
        if (!check(holdsWholeLines(memo),
                   u"the text area holds more than whole lines: %1"_s.arg(memo.left(200)))) {
            return;
        }
        const QStringList written = linesOf(memo);
        lines_ += written.size();
        const QString fields = u"for the fields '%1', '%2', '%3'"_s.arg(
            inputs[0], inputs[1].left(80), inputs[2].left(80));
        if (expected.message.isEmpty()) {
            ++writtenProtocols_;
            check(!box.shown, u"the box '%1' %2"_s.arg(box.text, fields));
            check(written == expected.lines,
                  u"%1 wrote %2 instead of %3"_s.arg(fields, shortened(written),
                                                     shortened(expected.lines)));
            return;
        }
        const QString stack = runtime::messageText(Msg::StackOverflow) + u'.';
        if (box.text == stack) {
            // How deep the stack lets the tree grow depends on the machine.
            check(written == expected.lines.mid(0, written.size()),
                  u"%1 wrote %2 before the stack ran out instead of a beginning of %3"_s.arg(
                      fields, shortened(written), shortened(expected.lines)));
            return;
        }
        if (!check(box.shown && box.text == expected.message + u'.',
                   u"%1 the box said '%2' instead of '%3.'"_s.arg(
                       fields, box.shown ? box.text : u"nothing"_s, expected.message))) {
            return;
        }
        if (expected.full) {
            const qsizetype kept = written.size();
            check(
                kept < expected.lines.size() && written == expected.lines.mid(0, kept) &&
                    lengthOf(written) + expected.lines[kept].size() + 2 > TMemoStrings::kCapacity,
                u"%1 the full text area holds %2 instead of a beginning of %3 that leaves no room for the next line"_s
                    .arg(fields, shortened(written), shortened(expected.lines)));
        } else {
            check(written == expected.lines,
                  u"%1 wrote %2 before the error instead of %3"_s.arg(fields, shortened(written),
                                                                      shortened(expected.lines)));
        }
    }

    // Unless the user has typed into it since the last click, the text area holds whole
    // protocol lines only.
    void checkMemoLines()
    {
        const int revision = form_.Memo1->document()->revision();
        if (memoEdited_ || revision == checkedRevision_) {
            return;
        }
        checkedRevision_ = revision;
        const QString memo = form_.Memo1->toPlainText();
        check(holdsWholeLines(memo),
              u"the text area holds more than whole lines: %1"_s.arg(memo.left(200)));
    }

    bool check(bool holds, const QString &failure)
    {
        if (!holds) {
            fail(failure);
        }
        return holds;
    }

    void fail(const QString &failure)
    {
        if (failure_.isEmpty()) {
            failure_ = u"input %1: %2"_s.arg(inputs_).arg(failure);
        }
    }

    TForm1 &form_;
    app::DrawingWindowOpener &drawing_;
    QRandomGenerator random_;
    ModalAnswer<QFileDialog> fileDialogs_;
    CountedLines counted_{QString()};
    int countedRevision_ = -1;
    int drawingChecks_ = 0;
    std::function<void(QObject *)> clickHandler_;
    QMetaObject::Connection memoWatch_;
    QStringList clickInputs_;
    bool inClick_ = false;
    bool memoEdited_ = false;
    int checkedRevision_ = -1;
    int inputs_ = 0;
    qsizetype lines_ = 0;
    int clicks_ = 0;
    int boxes_ = 0;
    int writtenProtocols_ = 0;
    int typedIntoFields_ = 0;
    QString failure_;
};

// BAUM_MONKEY_SEED: a whole number from 0 to 2^64 - 1; nothing when it is unreadable.
std::optional<quint64> seedFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("BAUM_MONKEY_SEED")) {
        return kDefaultSeed;
    }
    const QString text = qEnvironmentVariable("BAUM_MONKEY_SEED");
    static const QRegularExpression number(u"^[0-9]+$"_s);
    bool readable = false;
    const quint64 seed = text.toULongLong(&readable);
    if (!number.match(text).hasMatch() || !readable) {
        return std::nullopt;
    }
    return seed;
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesARandomUser();
};

void MonkeyTest::survivesARandomUser()
{
    const std::optional<quint64> seed = seedFromEnvironment();
    if (!seed) {
        QFAIL(qPrintable(
            u"BAUM_MONKEY_SEED must be a whole number from 0 to 18446744073709551615, not '%1'"_s
                .arg(qEnvironmentVariable("BAUM_MONKEY_SEED"))));
    }
    qInfo("monkey seed %llu (repeat with BAUM_MONKEY_SEED=%llu)", *seed, *seed);

    QString misbehaviour;
    QString afterwards;
    int exitCode = -1;
    exitCode = Application->run([&] {
        Application->createForm(Form1);
        auto *drawing =
            new app::DrawingWindowOpener(*Form1, *Form1->Memo1, Application->decimalSeparator());
        QTimer::singleShot(0, [&, drawing] {
            misbehaviour = Monkey(*Form1, *drawing, *seed).play();
            // Still responding: the initial values write their two lines.
            Form1->SpinEdit1->setText(u"1"_s);
            Form1->Edit1->setText(u"30"_s);
            Form1->Edit2->setText(u"1"_s);
            const AnsweredBox box =
                answeringErrorBoxes([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
            afterwards = box.shown ? box.text : Form1->Memo1->toPlainText();
            Form1->close();
        });
    });
    QVERIFY2(misbehaviour.isEmpty(), qPrintable(u"seed %1, %2"_s.arg(*seed).arg(misbehaviour)));
    QCOMPARE(afterwards, u"VW 30\nRW 30\n"_s);
    QCOMPARE(exitCode, 0);
}

BAUM_WIDGET_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
