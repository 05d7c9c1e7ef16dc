// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"
#include "common/WorkedExample.h"

#include "app/U_io.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts of the context menu that a right click on `target` opens, without their
// shortcuts; the menu is closed again as a user would close it, with Esc.
QStringList contextMenuTexts(QWidget *target)
{
    // The event needs the point twice: relative to the widget, and as a screen position.
    const QPoint inside = target->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    // sendEvent() delivers the event directly, so the menu is up as the active popup when the call
    // returns. This only works with a menu that opens without blocking; one that waits for its
    // answer would never let the next line run.
    QApplication::sendEvent(target, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Without a menu the caller gets an empty list, so its comparison fails with a readable
    // difference instead of a null access.
    if (menu == nullptr) {
        return {};
    }
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            // A menu text may carry its shortcut after a tab: "&Kopieren\tCtrl+C" becomes
            // "&Kopieren". The ampersand of the mnemonic stays, so expected texts must include it.
            texts.append(action->text().section(u'\t', 0, 0));
        }
    }
    // The texts are collected before this, because the menu and its actions need not outlive the
    // closing. A popup left open would also catch the keys that follow.
    QTest::keyClick(menu, Qt::Key_Escape);
    return texts;
}

// Runs `action`; while the error box that it opens is up, runs `meanwhile`, then answers the
// box with Return.
void whileTheBoxIsUp(const std::function<void()> &action, const std::function<void()> &meanwhile)
{
    // The timer lives only as long as this call, so it can fire only while `action` itself runs
    // events, as it does when a modal box waits inside it. If no box comes up, `meanwhile` never
    // runs, and the caller has to notice that from what `meanwhile` should have recorded.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
            // Stopped first, because `meanwhile` and the key click may run events themselves; a
            // second timeout would then run `meanwhile` again for the same box.
            watcher.stop();
            meanwhile();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // Has to be started before `action`, which does not return until the box is answered.
    watcher.start();
    action();
}

} // namespace

// Tests of the main window, each on a form of its own. Qt Test calls init() before and cleanup()
// after each test function, and also for each row of a `_data` function, so no row sees texts,
// focus or undo history of another. Many tests rely on the starting state that startsAsDesigned()
// pins down: depth 1, length 30, factor 1, an empty memo and the focus on Button1.
class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsDesigned();
    void placesItsControlsAsDesigned_data();
    void placesItsControlsAsDesigned();
    void announcesItsWindowAndControls_data();
    void announcesItsWindowAndControls();
    void writesTheFirstProtocolWithReturn();
    void movesTheFocus_data();
    void movesTheFocus();
    void selectsAFieldEnteredByKeyboardOnly();
    void clicksOnlyFromTheButton_data();
    void clicksOnlyFromTheButton();
    void letsTheMemoTakeReturnButNotTab();
    void hidesTheMemoSelectionWithoutFocus();
    void readsAllInputsBeforeWriting_data();
    void readsAllInputsBeforeWriting();
    void emptiesTheMemoOnEveryClick();
    void keepsTheProtocolOutOfTheUndoHistory();
    void reportsAFullTextAreaAndKeepsTheLines_data();
    void reportsAFullTextAreaAndKeepsTheLines();
    void takesKeysAgainAfterAnErrorBox();
    void speaksGermanInItsContextMenus_data();
    void speaksGermanInItsContextMenus();
    void closesOnlyAfterTheBoxIsAnswered();
    void tellsItsControlsInsensitiveWhileABoxIsUp();

private:
    std::unique_ptr<TForm1> form_;
};

// Makes a new form and shows it. The tests send keys and ask for the focus, which Qt grants only
// in an active window, hence the wait. When the wait fails, Qt Test does not run the test
// function.
void Form1Test::init()
{
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// The global pointer is cleared before the form is destroyed, so that it never points at a dead
// form. This belongs here and not at the end of the tests, because a failing QCOMPARE or QVERIFY
// returns from the test function early.
void Form1Test::cleanup()
{
    Form1 = nullptr;
    form_.reset();
}

void Form1Test::startsAsDesigned()
{
    QCOMPARE(form_->windowTitle(), u"Form1"_s);
    // frameGeometry() includes the window frame, so this holds the outer size, not that of the
    // area with the controls.
    QCOMPARE(form_->frameGeometry(), QRect(200, 99, 679, 483));
    QCOMPARE(form_->SpinEdit1->text(), u"1"_s);
    QCOMPARE(form_->Edit1->text(), u"30"_s);
    QCOMPARE(form_->Edit2->text(), u"1"_s);
    QCOMPARE(form_->Memo1->toPlainText(), QString());
    QVERIFY(form_->Button1->hasFocus());
    QCOMPARE(form_->font().family(), u"DejaVu Sans Condensed"_s);
    // The controls' places are given in pixels, so they hold only with this font: its line height
    // of 16 is also the height expected of the three labels in placesItsControlsAsDesigned().
    QCOMPARE(QFontMetrics(form_->font()).height(), 16);
    // A buddy receives the focus from its label's mnemonic, and Qt's accessibility can take a
    // field's name from the label.
    QCOMPARE(form_->Label1->buddy(), form_->SpinEdit1);
    QCOMPARE(form_->Label2->buddy(), form_->Edit1);
    QCOMPARE(form_->Label3->buddy(), form_->Edit2);
}

// The rectangles are relative to the parent's client area, unlike the frame rectangle in
// startsAsDesigned().
void Form1Test::placesItsControlsAsDesigned_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Button1") << "Button1" << QRect(24, 8, 169, 33);
    QTest::newRow("Memo1") << "Memo1" << QRect(24, 48, 169, 313);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(232, 8, 49, 26);
    QTest::newRow("Edit1") << "Edit1" << QRect(288, 48, 121, 24);
    QTest::newRow("Edit2") << "Edit2" << QRect(352, 88, 121, 24);
    // Labels size themselves to their text; their texts end before the fields they name.
    QTest::newRow("Label1") << "Label1" << QRect(208, 8, 23, 16);
    QTest::newRow("Label2") << "Label2" << QRect(208, 48, 70, 16);
    // In numbers: Label2 reaches to 208 + 70 = 278 with Edit1 starting at 288, and Label3 to 208 +
    // 135 = 343 with Edit2 at 352. A wider font or a longer text soon uses up these gaps.
    QTest::newRow("Label3") << "Label3" << QRect(208, 88, 135, 16);
}

void Form1Test::placesItsControlsAsDesigned()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    // Controls are looked up by object name, here and in the other tests with rows, so each
    // control's object name has to stay equal to the name in the rows.
    const auto *widget = form_->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void Form1Test::announcesItsWindowAndControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("SpinEdit1") << "SpinEdit1" << int(QAccessible::SpinBox) << "n =";
    QTest::newRow("Edit1") << "Edit1" << int(QAccessible::EditableText) << u"Startlänge:"_s;
    QTest::newRow("Edit2") << "Edit2" << int(QAccessible::EditableText) << "Verkleinerungsfaktor:";
    QTest::newRow("Memo1") << "Memo1" << int(QAccessible::EditableText) << "Protokoll";
    QTest::newRow("Button1") << "Button1" << int(QAccessible::Button) << "Protokoll zur Kochkurve";
    // The form is a window with its caption as its name (a frame to screen readers).
    QTest::newRow("Form1") << "" << int(QAccessible::Window) << "Form1";
}

void Form1Test::announcesItsWindowAndControls()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    // An empty name stands for the form itself, which findChild() could not return since it
    // searches descendants only.
    QWidget *widget = control.isEmpty() ? form_.get() : form_->findChild<QWidget *>(control);
    // A control that was not found is null and has no interface, so the check below stops the test
    // before `field` is used.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(field);
    QCOMPARE(int(field->role()), role);
    QCOMPARE(field->text(QAccessible::Name), name);
}

// Sends Return to the native window instead of a widget, so that Qt passes it on to the focused
// control as it does with a real key. That also proves that a fresh window can be started with the
// keyboard alone.
void Form1Test::writesTheFirstProtocolWithReturn()
{
    QTest::keyClick(form_->windowHandle(), Qt::Key_Return); // to whatever has the focus
    QCOMPARE(form_->Memo1->toPlainText(), u"VW 30\nRW 30\n"_s);
    const QTextCursor caret = form_->Memo1->textCursor();
    // Blocks count from 0: "VW 30" is block 0, "RW 30" is block 1, and the last line end opens the
    // empty block 2, where the caret must stand.
    QCOMPARE(caret.blockNumber(), 2);
    QCOMPARE(caret.block().text(), QString());
}

// The rows describe one ring: Button1, Memo1, SpinEdit1, Edit1, Edit2 and back to Button1. Tab
// follows it forwards and Shift+Tab backwards; Ctrl+Tab leaves the focus where it is.
void Form1Test::movesTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");

    const int none = Qt::NoModifier;
    QTest::newRow("Tab from Button1") << "Button1" << int(Qt::Key_Tab) << none << "Memo1";
    QTest::newRow("Tab from Memo1") << "Memo1" << int(Qt::Key_Tab) << none << "SpinEdit1";
    QTest::newRow("Tab from SpinEdit1") << "SpinEdit1" << int(Qt::Key_Tab) << none << "Edit1";
    QTest::newRow("Tab from Edit1") << "Edit1" << int(Qt::Key_Tab) << none << "Edit2";
    QTest::newRow("Tab wraps") << "Edit2" << int(Qt::Key_Tab) << none << "Button1";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::newRow("Shift+Tab wraps")
        << "Button1" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Edit2";
    QTest::newRow("Shift+Tab from Edit1")
        << "Edit1" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "SpinEdit1";
    QTest::newRow("Ctrl+Tab on Button1")
        << "Button1" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "Button1";
    QTest::newRow("Ctrl+Tab in Edit1")
        << "Edit1" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "Edit1";
    QTest::newRow("Ctrl+Tab in Memo1")
        << "Memo1" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "Memo1";
    // On the button the arrow keys walk the same ring: Right and Down go forwards, Left and Up go
    // backwards. In the fields and the memo they belong to the caret, so the last two rows expect
    // the focus to stay.
    QTest::newRow("Right on Button1") << "Button1" << int(Qt::Key_Right) << none << "Memo1";
    QTest::newRow("Down on Button1") << "Button1" << int(Qt::Key_Down) << none << "Memo1";
    QTest::newRow("Left on Button1 wraps") << "Button1" << int(Qt::Key_Left) << none << "Edit2";
    QTest::newRow("Up on Button1 wraps") << "Button1" << int(Qt::Key_Up) << none << "Edit2";
    QTest::newRow("Right stays in Edit1") << "Edit1" << int(Qt::Key_Right) << none << "Edit1";
    QTest::newRow("Down stays in Memo1") << "Memo1" << int(Qt::Key_Down) << none << "Memo1";
}

void Form1Test::movesTheFocus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);

    auto *start = form_->findChild<QWidget *>(from);
    // OtherFocusReason keeps this preparation apart from a Tab, whose own focus reason can have
    // effects such as selecting a field's text.
    start->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Comes first because the focus may be nowhere, and the next line would then use a null
    // pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

// Entering a field with Tab or Shift+Tab selects its whole text, so that typing replaces it; a
// mouse click only places the caret.
void Form1Test::selectsAFieldEnteredByKeyboardOnly()
{
    form_->SpinEdit1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form_->SpinEdit1, Qt::Key_Tab);
    QCOMPARE(form_->Edit1->selectedText(), u"30"_s);

    QTest::keyClick(form_->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form_->SpinEdit1->selectedText(), u"1"_s);

    // The point is the middle of the field, which is 121 by 24 pixels.
    QTest::mouseClick(form_->Edit2, Qt::LeftButton, {}, QPoint(60, 12));
    QVERIFY(form_->Edit2->hasFocus());
    QCOMPARE(form_->Edit2->selectedText(), QString());
}

void Form1Test::clicksOnlyFromTheButton_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clicks");

    QTest::newRow("Return on Button1") << "Button1" << int(Qt::Key_Return) << 0 << true;
    // The Enter key of the number pad carries KeypadModifier. It must still click, so code that
    // decides on modifiers cannot simply ask for none at all.
    QTest::newRow("Enter on Button1")
        << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space on Button1") << "Button1" << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Shift+Return on Button1")
        << "Button1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Return on Button1")
        << "Button1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Return on Button1")
        << "Button1" << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    QTest::newRow("Esc on Button1") << "Button1" << int(Qt::Key_Escape) << 0 << false;
    // Return in a field does nothing to the memo: the button is not pressed on behalf of other
    // controls, as a dialog's default button would be.
    QTest::newRow("Return in Edit1") << "Edit1" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Return in Edit2") << "Edit2" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Esc in Edit1") << "Edit1" << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("Return in SpinEdit1") << "SpinEdit1" << int(Qt::Key_Return) << 0 << false;
}

void Form1Test::clicksOnlyFromTheButton()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clicks);

    auto *widget = form_->findChild<QWidget *>(control);
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The memo shows whether a click happened: it starts empty, and a click with the starting
    // values writes these two lines. Memo1 cannot be a row here, since Return would put a line end
    // into it.
    QCOMPARE(form_->Memo1->toPlainText(), clicks ? u"VW 30\nRW 30\n"_s : QString());
}

void Form1Test::letsTheMemoTakeReturnButNotTab()
{
    form_->Memo1->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(form_->Memo1, u"ab"_s);
    QTest::keyClick(form_->Memo1, Qt::Key_Return);
    QTest::keyClicks(form_->Memo1, u"c"_s);
    QCOMPARE(form_->Memo1->toPlainText(), u"ab\nc"_s);
    // Tab has to move the focus on to SpinEdit1 without leaving a tab character in the text.
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    QVERIFY(form_->SpinEdit1->hasFocus());
    QCOMPARE(form_->Memo1->toPlainText(), u"ab\nc"_s);
}

void Form1Test::hidesTheMemoSelectionWithoutFocus()
{
    TMemo *memo = form_->Memo1;
    memo->setPlainText(u"VW 30"_s);
    memo->setFocus(Qt::OtherFocusReason);
    memo->selectAll();
    // A selection is invisible when its background has the colour of the memo's own background.
    // The palette is read anew on each call, so the same check serves before and after the focus
    // change.
    const auto selectionShows = [memo] {
        const QPalette colours = memo->palette();
        return colours.color(QPalette::Highlight) != colours.color(QPalette::Base);
    };
    QVERIFY(selectionShows());
    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(!memo->hasFocus());
    QVERIFY(!selectionShows());
    QCOMPARE(memo->textCursor().selectedText(), u"VW 30"_s); // hidden, not lost
}

// Each row gives the three input texts, the memo's text after one click and the error box's text,
// where an empty text means that no box may appear. An unreadable or negative depth writes nothing
// and raises no box, while an unreadable length or factor does raise one.
void Form1Test::readsAllInputsBeforeWriting_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("box");

    QTest::newRow("worked example") << "3"
                                    << "30"
                                    << "0.5" << QString::fromUtf8(workedExampleText()) << "";
    QTest::newRow("depth no integer") << "abc"
                                      << "30"
                                      << "1"
                                      << ""
                                      << "";
    QTest::newRow("depth with trailing blank") << "7 "
                                               << "30"
                                               << "1"
                                               << ""
                                               << "";
    QTest::newRow("negative depth") << "-3"
                                    << "30"
                                    << "1"
                                    << ""
                                    << "";
    QTest::newRow("start length no number") << "1"
                                            << "abc"
                                            << "1"
                                            << "" << u"'abc' ist kein gültiger Gleitkommawert."_s;
    // Both numbers are bad here, and the box names the length: it is read before the factor, and
    // the first failure ends the click.
    QTest::newRow("empty start length named first")
        << "1"
        << ""
        << "x"
        << "" << u"'' ist kein gültiger Gleitkommawert."_s;
    // A long text gives way in the middle of its quote, so that the box tells why.
    const QString alphabet = u"abcdefghij"_s.repeated(30);
    // The quote keeps 110 characters from the front and 109 from the end; with the ellipsis
    // between them, 220 of the 300 remain.
    QTest::newRow("start length of 300 characters")
        << "1" << alphabet << "1"
        << ""
        << u"'"_s + alphabet.first(110) + u'…' + alphabet.last(109) +
               u"' ist kein gültiger Gleitkommawert."_s;
    // Depth 0 would draw nothing and never use the factor, yet the factor is read and reported all
    // the same.
    QTest::newRow("bad factor at depth zero") << "0"
                                              << "30"
                                              << "x"
                                              << "" << u"'x' ist kein gültiger Gleitkommawert."_s;
    // A negative length is allowed, and -7.5 is written rounded as -8. Rounding halves to even and
    // rounding them away from zero both give -8, so this row does not tell the two apart.
    QTest::newRow("negative start") << "1"
                                    << "-7.5"
                                    << "1" << u"VW -8\nRW -8\n"_s << "";
    // The factor alone is readable; its product with the start length, 3e4932, is what overflows.
    // Depth 2 is needed, because a tree of depth 1 writes its two lines without using the factor.
    // The lines written before the error stay in the memo.
    QTest::newRow("overflow keeps the lines")
        << "2"
        << "30"
        << "1e4931" << u"VW 30\nDL 45\n"_s << u"Überlauf bei Gleitkomma-Operation."_s;
}

void Form1Test::readsAllInputsBeforeWriting()
{
    QFETCH(QString, depth);
    QFETCH(QString, length);
    QFETCH(QString, factor);
    QFETCH(QString, memo);
    QFETCH(QString, box);

    form_->SpinEdit1->setText(depth);
    form_->Edit1->setText(length);
    form_->Edit2->setText(factor);
    const AnsweredBox answered =
        answeringErrorBoxes([&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
    // Compared in every row: an unexpected box fails the rows with an empty text, and a missing
    // one fails the others.
    QCOMPARE(answered.text, box);
    if (answered.shown) {
        QCOMPARE(answered.caption, Application->title());
    }
    QCOMPARE(form_->Memo1->toPlainText(), memo);
}

// Two clicks must leave one protocol, neither two in a row nor one behind the user's text.
void Form1Test::emptiesTheMemoOnEveryClick()
{
    form_->Memo1->setPlainText(u"typed by the user"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Space);
    QTest::keyClick(form_->Button1, Qt::Key_Space);
    QCOMPARE(form_->Memo1->toPlainText(), u"VW 30\nRW 30\n"_s);
}

void Form1Test::keepsTheProtocolOutOfTheUndoHistory()
{
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    TMemo *memo = form_->Memo1;
    memo->setFocus(Qt::OtherFocusReason);
    // Undo right after a click must neither remove the protocol nor bring back what the memo held
    // before.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), u"VW 30\nRW 30\n"_s);
    // What the user types afterwards can be undone as always.
    QTest::keyClicks(memo, u"ab"_s);
    // The typed letters land behind the last line end because the click leaves the caret there.
    QCOMPARE(memo->toPlainText(), u"VW 30\nRW 30\nab"_s);
    // Typing in one go makes a single undo step, so one Ctrl+Z removes both letters and has to
    // stop at the protocol.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), u"VW 30\nRW 30\n"_s);
}

// With the starting factor of 1 every length stays 30, so every line has five characters, and the
// number of lines alone decides whether the text fits. Depth 11 needs 7163 * 7 = 50,141
// characters.
void Form1Test::reportsAFullTextAreaAndKeepsTheLines_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("lines");

    // Every line "VW 30" and its CR LF take 7 characters of the 65,535.
    QTest::newRow("depth 11 fits") << "11" << true << 7163;
    // 65535 / 7 is 9362 in whole numbers: that many lines take 65,534 characters, and the one left
    // over holds no further line.
    QTest::newRow("depth 12 does not") << "12" << false << 65535 / 7;
    // The whole 32-bit depth counts: 65537 is a deep tree, not depth 1.
    QTest::newRow("depth 65537") << "65537" << false << 65535 / 7;
}

void Form1Test::reportsAFullTextAreaAndKeepsTheLines()
{
    QFETCH(QString, depth);
    QFETCH(bool, fits);
    QFETCH(int, lines);

    form_->SpinEdit1->setText(depth);
    const AnsweredBox answered =
        answeringErrorBoxes([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); });
    QCOMPARE(answered.shown, !fits);
    if (!fits) {
        QCOMPARE(answered.text, u"Kann Zeile nicht einfügen."_s);
    }
    const QStringList written = form_->Memo1->toPlainText().split(u'\n');
    // The text ends with a line end, so split() yields one empty piece after the last line; it is
    // not counted here and is checked in the next step.
    QCOMPARE(written.size() - 1, lines);
    QCOMPARE(written.last(), QString());
    // Stops before that empty piece. Each remaining piece must be a complete command, which shows
    // that a line that does not fit is left out as a whole, not cut off.
    for (qsizetype i = 0; i + 1 < written.size(); ++i) {
        const QString &line = written[i];
        QVERIFY2(line == u"VW 30"_s || line == u"RW 30"_s || line == u"DL 45"_s ||
                     line == u"DR 90"_s,
                 qPrintable(line));
    }
    // The window goes on: the next click writes again.
    form_->SpinEdit1->setText(u"1"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QCOMPARE(form_->Memo1->toPlainText(), u"VW 30\nRW 30\n"_s);
}

// After an error box the window is active again with the focus where it was, also where no
// window manager hands the activation back: the next key goes to the button.
void Form1Test::takesKeysAgainAfterAnErrorBox()
{
    form_->Edit1->setText(u"abc"_s);
    // Returns only after the box has been answered, so the checks below see the window as the user
    // gets it back.
    const AnsweredBox answered =
        answeringErrorBoxes([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); });
    QCOMPARE(answered.text, u"'abc' ist kein gültiger Gleitkommawert."_s);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    form_->Edit1->setText(u"30"_s);
    // Goes to whatever has the focus, not to Button1 by name, so it works only if the focus really
    // came back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form_->Memo1->toPlainText(), u"VW 30\nRW 30\n"_s);
}

void Form1Test::speaksGermanInItsContextMenus_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("Memo1") << "Memo1";
    QTest::newRow("Edit1") << "Edit1";
    QTest::newRow("SpinEdit1") << "SpinEdit1";
}

// Qt's own texts are German too, although the tests run in the C locale.
void Form1Test::speaksGermanInItsContextMenus()
{
    QFETCH(QString, control);

    auto *widget = form_->findChild<QWidget *>(control);
    widget->setFocus(Qt::OtherFocusReason);
    auto *memo = qobject_cast<TMemo *>(widget);
    // The memo is a scroll area, whose mouse and menu events arrive at its viewport; the line
    // edits take them directly.
    const QStringList texts = contextMenuTexts(memo != nullptr ? memo->viewport() : widget);
    // All three controls must offer the same seven entries in this order. Entries count even when
    // they are disabled, so neither an undo history nor a selection is needed.
    QCOMPARE(texts,
             (QStringList{u"&Rückgängig"_s, u"Wieder&herstellen"_s, u"&Ausschneiden"_s,
                          u"&Kopieren"_s, u"Einf&ügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));
}

// A close request while the box is up is carried out when the box is answered, not dropped.
void Form1Test::closesOnlyAfterTheBoxIsAnswered()
{
    form_->Edit1->setText(u"abc"_s);
    bool visibleMeanwhile = false;
    whileTheBoxIsUp([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); },
                    [&] {
                        form_->close();
                        // Read inside the callback, while the box is still unanswered; afterwards
                        // the window is gone and could no longer show that it had waited.
                        visibleMeanwhile = form_->isVisible();
                    });
    QVERIFY(visibleMeanwhile);
    QVERIFY(!form_->isVisible());
}

// While a box is up, assistive technology must see the controls as disabled, yet their colours
// must not change. Both are recorded during the box and compared after it, and then the controls
// must be available again with the focus back on Button1.
void Form1Test::tellsItsControlsInsensitiveWhileABoxIsUp()
{
    // The order matters: insensitive() reports names in this order, and the expected list below
    // has the same one.
    const QList<QWidget *> controls = {form_->Button1, form_->Memo1, form_->SpinEdit1, form_->Edit1,
                                       form_->Edit2};
    const auto insensitive = [&controls] {
        QStringList named;
        for (QWidget *control : controls) {
            if (QAccessible::queryAccessibleInterface(control)->state().disabled) {
                named.append(control->objectName());
            }
        }
        return named;
    };
    // color() with only a role uses the palette's current group, so a field drawn as disabled
    // would give its greyed text colour here.
    const QColor text = form_->Edit1->palette().color(QPalette::Text);
    QStringList meanwhile;
    QColor textMeanwhile;
    form_->Edit1->setText(u"abc"_s);
    whileTheBoxIsUp([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); },
                    [&] {
                        meanwhile = insensitive();
                        textMeanwhile = form_->Edit1->palette().color(QPalette::Text);
                    });
    QCOMPARE(meanwhile,
             (QStringList{u"Button1"_s, u"Memo1"_s, u"SpinEdit1"_s, u"Edit1"_s, u"Edit2"_s}));
    QCOMPARE(textMeanwhile, text); // the window looks as before
    // An empty list means that no control is still reported as disabled once the box is answered.
    QCOMPARE(insensitive(), QStringList());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
}

BAUM_WIDGET_TEST_MAIN(Form1Test)
#include "Form1Test.moc"
