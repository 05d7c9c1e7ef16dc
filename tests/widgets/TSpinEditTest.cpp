// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SpinButtons.h"
#include "common/WidgetTest.h"

#include "widgets/TEdit.h"
#include "widgets/TSpinButton.h"
#include "widgets/TSpinEdit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QTimerEvent>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Drives a TSpinEdit through key, mouse, clipboard and timer events as well as through its
// accessibility interfaces, and checks the text, the value and the pixels that result. QtTest
// calls init() before every test function and data row, so each starts from a fresh active window
// with the field focused and showing 1. Tests that need another repeat timer call makeField()
// themselves, which swaps the field inside the same window. The step buttons are a separate
// TSpinButton inside the field: mouse and timer events go to the button, while the outcome is read
// from the field's text.
class TSpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filtersTypedCharacters_data();
    void filtersTypedCharacters();
    void takesPastedTextAsItIs();
    void keepsItsTextWhenTheFocusLeaves();
    void reportsItselfAsASpinBox();
    void letsScreenReadersReadTextAndValue_data();
    void letsScreenReadersReadTextAndValue();
    void letsScreenReadersEditTheText();
    void letsScreenReadersPressItsTwoButtons();
    void readsItsValueWithoutFailing_data();
    void readsItsValueWithoutFailing();
    void stepsWithTheArrowKeys_data();
    void stepsWithTheArrowKeys();
    void stepsWhenAButtonIsReleasedOverIt();
    void makesNoStepWhenReleasedElsewhere();
    void repeatsWhileAButtonIsHeld();
    void reportsWhenNoTimerIsFree();
    void drawsFlatButtonsInsideTheFrame();
    void drawsItsGlyphsInTheButtonTextColour_data();
    void drawsItsGlyphsInTheButtonTextColour();

private:
    // In the button's own coordinates: it is 15 by 24 pixels, so x = 7 is its middle column and
    // the halves meet at y = 12, with 3 well above and 22 well below.
    QPoint upperHalf() const { return {7, 3}; }
    QPoint lowerHalf() const { return {7, 22}; }
    // The field under test, in place of the one before, with its buttons' repeat timer.
    void makeField(TSpinButton::TimerStart timerStart);

    // Owns the widgets below it; spin_ and other_ are plain pointers to its children and end with
    // it.
    std::unique_ptr<QWidget> window_;
    TSpinEdit *spin_ = nullptr;
    TEdit *other_ = nullptr;
};

void TSpinEditTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(200, 100);
    // Here spin_ is still null, so makeField() has no earlier field to delete.
    makeField(TSpinButton::startSystemTimer);
    // Created after the field, so it follows it in the tab order; Tab in
    // keepsItsTextWhenTheFocusLeaves() lands here.
    other_ = new TEdit(window_.get());
    other_->setGeometry(10, 50, 100, 24);
    window_->show();
    // Key events and focus checks depend on an active window, so the focus is set again once it
    // is.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    spin_->setFocus(Qt::OtherFocusReason);
}

void TSpinEditTest::makeField(TSpinButton::TimerStart timerStart)
{
    // Deleting a child takes it out of window_'s list of children, so the window does not delete
    // it a second time. References to the old field or its button are invalid from here on; tests
    // therefore call spinButtonOf() after makeField().
    delete spin_;
    spin_ = new TSpinEdit(window_.get(), std::move(timerStart));
    spin_->setGeometry(10, 10, 49, 26);
    // The start value that the stepping tests count from.
    spin_->setValue(1);
    // A child added to a window already on screen stays hidden until it is shown itself, as
    // happens when a test calls makeField() after init().
    spin_->show();
    spin_->setFocus(Qt::OtherFocusReason);
}

void TSpinEditTest::cleanup()
{
    window_.reset();
    // The window has deleted the field, so the pointer must be cleared: the next init() leads to
    // the delete in makeField(), which would otherwise free it twice.
    spin_ = nullptr;
}

void TSpinEditTest::filtersTypedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<char32_t>("separator");

    QTest::newRow("digits") << "1234567890"
                            << "1234567890" << U'.';
    QTest::newRow("signs") << "+-"
                           << "+-" << U'.';
    QTest::newRow("decimal separator") << "1.5"
                                       << "1.5" << U'.';
    QTest::newRow("letters dropped") << "a1b2"
                                     << "12" << U'.';
    QTest::newRow("space dropped") << "1 2"
                                   << "12" << U'.';
    QTest::newRow("comma is no separator here") << "1,5"
                                                << "15" << U'.';
    // Typing drops both the dollar and the F, although "$1F" is read as hexadecimal when it is set
    // as text, as in readsItsValueWithoutFailing_data().
    QTest::newRow("dollar dropped") << "$1F"
                                    << "1" << U'.';
    // With a comma as separator the roles swap: the comma stays and the point is dropped, so
    // "1,5.2" becomes "1,52".
    QTest::newRow("the separator handed in") << "1,5.2"
                                             << "1,52" << U',';
}

void TSpinEditTest::filtersTypedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(char32_t, separator);

    spin_->setDecimalSeparator(separator);
    // Removes the 1 from makeField(), which would otherwise stand among the typed characters.
    spin_->clear();
    QTest::keyClicks(spin_, typed);
    QCOMPARE(spin_->text(), text);
}

void TSpinEditTest::takesPastedTextAsItIs()
{
    spin_->clear();
    QApplication::clipboard()->setText(u"abc 7"_s);
    // Pasting goes past the filter for typed characters: letters and the blank arrive, and since
    // the result is no integer, Value() falls back to 0.
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(spin_->text(), u"abc 7"_s);
    QCOMPARE(spin_->Value(), 0);

    // Return is a typed character too, and dropped.
    QTest::keyClick(spin_, Qt::Key_Return);
    QCOMPARE(spin_->text(), u"abc 7"_s);
}

void TSpinEditTest::keepsItsTextWhenTheFocusLeaves()
{
    spin_->clear();
    QTest::keyClicks(spin_, u"007"_s);
    QTest::keyClick(spin_, Qt::Key_Tab);
    QVERIFY(other_->hasFocus());
    // Leaving the field does not normalise the text: the zeros stay and the value is still read as
    // 7. Only a step rewrites them, see the "leading zeros rewritten" row.
    QCOMPARE(spin_->text(), u"007"_s);
    QCOMPARE(spin_->Value(), 7);
}

void TSpinEditTest::reportsItselfAsASpinBox()
{
    spin_->setText(u"$1F"_s);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(spin_);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Value), u"$1F"_s);
    QAccessibleValueInterface *value = field->valueInterface();
    QVERIFY(value);
    // 1 * 16 + 15 = 31. Setting a value through the interface then replaces the text by plain
    // decimal digits.
    QCOMPARE(value->currentValue().toInt(), 31);
    value->setCurrentValue(7);
    QCOMPARE(spin_->text(), u"7"_s);
}

void TSpinEditTest::letsScreenReadersReadTextAndValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("value");

    // The value is what the program reads: MinValue where the text is no integer.
    QTest::newRow("integer") << "-3" << 0 << -3;
    QTest::newRow("fraction") << "1.5" << 0 << 0;
    QTest::newRow("letters") << "abc" << 0 << 0;
    QTest::newRow("letters, other MinValue") << "abc" << 5 << 5;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TSpinEditTest::letsScreenReadersReadTextAndValue()
{
    QFETCH(QString, text);
    QFETCH(int, minValue);
    QFETCH(int, value);

    spin_->setMinValue(minValue);
    // Rows with MinValue 0 get 0 for both limits, and "-3" must still read as -3, so such a pair
    // does not clamp. The row with MinValue 5 gets the range 5 to 100.
    spin_->setMaxValue(minValue == 0 ? 0 : 100);
    spin_->setText(text);
    spin_->setCursorPosition(1);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(spin_);
    QCOMPARE(field->text(QAccessible::Value), text);
    QAccessibleTextInterface *typed = field->textInterface();
    QVERIFY(typed);
    QCOMPARE(typed->characterCount(), text.size());
    QCOMPARE(typed->text(0, typed->characterCount()), text);
    QCOMPARE(typed->text(-5, 1000), text); // offsets beyond the text read what is there
    // The cursor was put at 1, but an empty text only has position 0.
    QCOMPARE(typed->cursorPosition(), std::min<int>(1, text.size()));
    QCOMPARE(field->valueInterface()->currentValue().toInt(), value);
    QVERIFY(field->state().editable);
}

void TSpinEditTest::letsScreenReadersEditTheText()
{
    spin_->setText(u"12"_s);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(spin_);
    QAccessibleEditableTextInterface *editable = field->editableTextInterface();
    QVERIFY(editable);
    editable->insertText(0, u"-"_s);
    QCOMPARE(spin_->text(), u"-12"_s);
    QCOMPARE(field->valueInterface()->currentValue().toInt(), -12);
    // Like pasted text, it is taken as it is.
    editable->replaceText(1, 3, u"x"_s);
    // The end offset is not included: 1 to 3 covers the "12" of "-12" and leaves the minus sign.
    QCOMPARE(spin_->text(), u"-x"_s);
    // An end beyond the text deletes up to its last character.
    editable->deleteText(0, 99);
    QCOMPARE(spin_->text(), QString());

    spin_->setText(u"4711"_s);
    QAccessibleTextInterface *typed = field->textInterface();
    // The first argument is the number of the selection, and a line edit has just one. Offsets 1
    // to 3 of "4711" are the "7" and the first "1".
    typed->setSelection(0, 1, 3);
    QCOMPARE(spin_->selectedText(), u"71"_s);
    QCOMPARE(typed->selectionCount(), 1);
    int start = -1;
    int end = -1;
    typed->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    typed->removeSelection(0);
    QCOMPARE(typed->selectionCount(), 0);
    // Where the user would click a character, a screen reader finds it.
    const QRect second = typed->characterRect(1);
    QVERIFY(second.width() > 0);
    // The point lies a quarter of the width left of the centre, nearer to the character's left
    // edge, so a lookup that rounds to the nearest gap between characters gives 1 and not 2.
    QCOMPARE(typed->offsetAtPoint(second.center() - QPoint(second.width() / 4, 0)), 1);
}

void TSpinEditTest::letsScreenReadersPressItsTwoButtons()
{
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(spin_);
    QCOMPARE(field->childCount(), 2);
    const QStringList names{u"Erhöhen"_s, u"Verringern"_s};
    // Child 0 is the upper button and child 1 the lower one. The comparisons with parent() and
    // childAt() are between pointers, so the same interface object has to come back on each query,
    // not an equal new one.
    for (int index = 0; index < 2; ++index) {
        QAccessibleInterface *button = field->child(index);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), names[index]);
        QCOMPARE(button->parent(), field);
        QCOMPARE(field->indexOfChild(button), index);
        QVERIFY(!button->state().invisible);
        // Each covers its half of the buttons, where a click would step too.
        const QPoint centre = button->rect().center();
        // rect() and childAt() both work in screen coordinates; the centre has to be mapped back
        // into the button before it is compared with half its height.
        QCOMPARE(field->childAt(centre.x(), centre.y()), button);
        QCOMPARE(spinButtonOf(*spin_).mapFromGlobal(centre).y() < spinButtonOf(*spin_).height() / 2,
                 index == 0);
    }
    QAccessibleActionInterface *up = field->child(0)->actionInterface();
    QVERIFY(up);
    QCOMPARE(up->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // From 1, one press of the upper button gives 2, and two of the lower one give 0, without any
    // mouse event.
    up->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spin_->text(), u"2"_s);
    field->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    field->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spin_->text(), u"0"_s);
}

void TSpinEditTest::readsItsValueWithoutFailing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "1" << 1;
    QTest::newRow("hexadecimal") << "$1F" << 31;
    QTest::newRow("trailing blank") << "7 " << 0;
    QTest::newRow("fraction") << "1.5" << 0;
    QTest::newRow("empty") << "" << 0;
    // One more than the largest 32-bit integer: it counts as no integer and reads as 0 instead of
    // wrapping to a negative number.
    QTest::newRow("beyond 32 bits") << "2147483648" << 0;
}

void TSpinEditTest::readsItsValueWithoutFailing()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    spin_->setText(text);
    QCOMPARE(spin_->Value(), value);
    // Reading the value must not rewrite the text, even where the text is no integer.
    QCOMPARE(spin_->text(), text);
}

void TSpinEditTest::stepsWithTheArrowKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stepped");

    QTest::newRow("up") << "1" << int(Qt::Key_Up) << "2";
    QTest::newRow("down") << "1" << int(Qt::Key_Down) << "0";
    QTest::newRow("down below zero") << "0" << int(Qt::Key_Down) << "-1";
    // Stepping wraps round at the ends of the 32-bit range: 2147483647 + 1 gives -2147483648, and
    // the next row goes back the other way.
    QTest::newRow("wraps up") << "2147483647" << int(Qt::Key_Up) << "-2147483648";
    QTest::newRow("wraps down") << "-2147483648" << int(Qt::Key_Down) << "2147483647";
    // Text that is no integer counts as 0, so a step up writes 1 and a step down -1.
    QTest::newRow("no integer up") << "abc" << int(Qt::Key_Up) << "1";
    QTest::newRow("no integer down") << "abc" << int(Qt::Key_Down) << "-1";
    QTest::newRow("leading zeros rewritten") << "007" << int(Qt::Key_Up) << "8";
    // The step reads 31 and writes the result in decimal, so the hexadecimal notation is lost.
    QTest::newRow("hexadecimal") << "$1F" << int(Qt::Key_Up) << "32";
}

void TSpinEditTest::stepsWithTheArrowKeys()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, stepped);

    spin_->setText(text);
    QTest::keyClick(spin_, Qt::Key(key));
    QCOMPARE(spin_->text(), stepped);
}

void TSpinEditTest::stepsWhenAButtonIsReleasedOverIt()
{
    // Takes the focus away first, or the check after the press would hold without the press doing
    // anything.
    other_->setFocus(Qt::OtherFocusReason);
    TSpinButton &button = spinButtonOf(*spin_);

    QTest::mousePress(&button, Qt::LeftButton, {}, upperHalf());
    QVERIFY(spin_->hasFocus()); // pressing takes the focus to the field
    QCOMPARE(spin_->text(), u"1"_s);
    QCOMPARE(spin_->selectedText(), QString()); // entered by mouse: nothing selected
    // The step comes with the release, not the press: the text was still 1 before this line.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, upperHalf());
    QCOMPARE(spin_->text(), u"2"_s);

    QTest::mouseClick(&button, Qt::LeftButton, {}, lowerHalf());
    QTest::mouseClick(&button, Qt::LeftButton, {}, lowerHalf());
    QCOMPARE(spin_->text(), u"0"_s);
}

void TSpinEditTest::makesNoStepWhenReleasedElsewhere()
{
    TSpinButton &button = spinButtonOf(*spin_);
    QTest::mousePress(&button, Qt::LeftButton, {}, upperHalf());
    // The release falls on the other half from the press, so neither half steps: the text becomes
    // neither 2 nor 0.
    QTest::mouseMove(&button, lowerHalf());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, lowerHalf());
    QCOMPARE(spin_->text(), u"1"_s);
}

void TSpinEditTest::repeatsWhileAButtonIsHeld()
{
    QList<int> intervals;
    int timer = 0;
    // Stands in for the system timer: it notes the interval asked for and starts a real timer of
    // one hour, so the button holds a valid id that it can stop, while the clock does not fire it
    // during the test.
    makeField([&](QObject &owner, int milliseconds) {
        intervals.append(milliseconds);
        timer = owner.startTimer(3600 * 1000); // fired by the test, not by the clock
        return timer;
    });
    TSpinButton &button = spinButtonOf(*spin_);
    // Reads timer when called, so after the button has started a second timer the event carries
    // the new id.
    const auto fire = [&] {
        QTimerEvent event(timer);
        QApplication::sendEvent(&button, &event);
    };

    QTest::mousePress(&button, Qt::LeftButton, {}, upperHalf());
    // The press alone starts a delay of 400 ms. The first firing steps and changes to 100 ms;
    // later firings step without asking for another timer, so the list still has two entries at
    // the end.
    QCOMPARE(intervals, QList<int>{400});
    fire();
    QCOMPARE(spin_->text(), u"2"_s);
    QCOMPARE(intervals, (QList<int>{400, 100}));
    fire();
    QCOMPARE(spin_->text(), u"3"_s);

    QTest::mouseMove(&button, lowerHalf()); // off the pressed button: no repeat
    fire();
    QCOMPARE(spin_->text(), u"3"_s);
    QTest::mouseMove(&button, upperHalf());
    // Back on the pressed half the repeat goes on with the same timer, from 3 to 4.
    fire();
    QCOMPARE(spin_->text(), u"4"_s);

    QTest::mouseRelease(&button, Qt::LeftButton, {}, upperHalf());
    // The release over the pressed half makes its own step in addition to the repeated ones, from
    // 4 to 5.
    QCOMPARE(spin_->text(), u"5"_s);
    fire(); // released: the timer is gone
    QCOMPARE(spin_->text(), u"5"_s);
    QCOMPARE(intervals.size(), 2);
}

void TSpinEditTest::reportsWhenNoTimerIsFree()
{
    // 0 is what QObject::startTimer() returns when it can start no timer.
    makeField([](QObject &, int) { return 0; });
    TSpinButton &button = spinButtonOf(*spin_);

    const AnsweredBox box =
        answeringErrorBoxes([&] { QTest::mousePress(&button, Qt::LeftButton, {}, upperHalf()); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, u"Nicht genügend Timer verfügbar."_s);
    QCOMPARE(box.caption, Application->title());

    // After the failed press the release makes no step, although it is over the pressed half: the
    // text stays 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, upperHalf());
    QCOMPARE(spin_->text(), u"1"_s);
}

void TSpinEditTest::drawsFlatButtonsInsideTheFrame()
{
    // In a field of 49 by 26 pixels this leaves one pixel for the frame on three sides: 33 + 15 =
    // 48 on the right, 1 + 24 = 25 below, and row 0 above.
    QCOMPARE(spinButtonOf(*spin_).geometry(), QRect(33, 1, 15, 24));

    // The field's border is closed all round, also where the buttons are.
    const QImage field = spin_->grab().toImage();
    const QColor border = spin_->palette().color(QPalette::WindowText);
    for (int y = 0; y < field.height(); ++y) {
        QCOMPARE(field.pixelColor(field.width() - 1, y), border);
    }
    for (int x = 0; x < field.width(); ++x) {
        QCOMPARE(field.pixelColor(x, 0), border);
        QCOMPARE(field.pixelColor(x, field.height() - 1), border);
    }

    // The up glyph is a triangle that widens at every pixel row of the screen, however the
    // screen scales the window (a merely enlarged glyph widens every second row).
    const QImage button = spinButtonOf(*spin_).grab().toImage();
    // The count of dark pixels in each row of the upper half, top to bottom; rows without any are
    // left out, so the first entry is the tip of the triangle.
    QList<int> widths;
    for (int y = 0; y < button.height() / 2; ++y) {
        int dark = 0;
        for (int x = 0; x < button.width(); ++x) {
            dark += qGray(button.pixel(x, y)) < 64 ? 1 : 0;
        }
        if (dark > 0) {
            widths.append(dark);
        }
    }
    const qreal ratio = button.devicePixelRatio();
    // Unscaled, the glyph has 4 rows and a base of 7 pixels; at a ratio of 2 it has 8 rows and a
    // base of 14.
    QCOMPARE(widths.size(), qRound(4 * ratio));
    QCOMPARE(widths.last(), qRound(7 * ratio));
    // Compares neighbouring rows up to the last but one; the last row's width was checked above.
    for (qsizetype row = 1; row + 1 < widths.size(); ++row) {
        QVERIFY2(widths[row] > widths[row - 1], qPrintable(QDebug::toString(widths)));
    }
}

void TSpinEditTest::drawsItsGlyphsInTheButtonTextColour_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");

    QTest::newRow("dark theme") << QColor(u"#353535"_s) << QColor(u"#eeeeec"_s);
    QTest::newRow("high contrast") << QColor(Qt::black) << QColor(Qt::yellow);
    QTest::newRow("classic") << QColor(u"#c0c0c0"_s) << QColor(Qt::black);
}

// Both arrows are triangles in the button text's colour, which stands out from the face.
void TSpinEditTest::drawsItsGlyphsInTheButtonTextColour()
{
    QFETCH(QColor, face);
    QFETCH(QColor, text);

    QPalette colours = spin_->palette();
    colours.setColor(QPalette::Button, face);
    colours.setColor(QPalette::ButtonText, text);
    // The palette is set on the field, but the pixels are counted in the button, so the colours
    // have to reach it from there.
    spin_->setPalette(colours);
    const QImage button = spinButtonOf(*spin_).grab().toImage();
    const qreal ratio = button.devicePixelRatio();
    const int half = button.height() / 2;
    // Upper and lower half are counted apart, each with its end row excluded, so one arrow cannot
    // make up for a missing other.
    for (const auto &[top, bottom] : {std::pair(0, half), std::pair(half, button.height())}) {
        // Only pixels of exactly the text colour count, so blended edge pixels are left out. The
        // limit is therefore three quarters of the full triangle: 1 + 3 + 5 + 7 = 16 pixels give
        // 12 unscaled, and 64 give 48 at a ratio of 2.
        int glyphPixels = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < button.width(); ++x) {
                glyphPixels += button.pixelColor(x, y) == text ? 1 : 0;
            }
        }
        // A triangle of rows 1, 3, 5 and 7 pixels wide (each doubled on a screen that scales
        // the window by two, where it widens at every row).
        QVERIFY2(glyphPixels >= qRound(16 * ratio * ratio) * 3 / 4,
                 qPrintable(QString::number(glyphPixels)));
    }
}

BAUM_WIDGET_TEST_MAIN(TSpinEditTest)
#include "TSpinEditTest.moc"
