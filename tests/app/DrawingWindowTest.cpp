// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DrawingInk.h"
#include "common/FileDialogAnswer.h"
#include "common/Unclipped.h"
#include "common/WidgetTest.h"

#include "app/DrawingPainter.h"
#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/DrawingWindowOpener.h"
#include "app/ProtocolFiles.h"
#include "app/U_io.h"
#include "app/Worksheet.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using app::DrawingView;
using app::DrawingWindow;
using app::DrawingWindowOpener;

namespace {

// A button's caption as it is seen, without the mark of its mnemonic.
QString captionOf(const QAbstractButton &button)
{
    // text() returns a copy, so the button itself keeps its mnemonic. Each "&" is taken out: a
    // text such as "V&or" is compared as "Vor".
    return button.text().remove(u'&');
}

// Whether the window plays: its play button offers to pause.
bool offersPause(const DrawingWindow &window)
{
    // The play button changes its caption between "Abspielen" and "Anhalten", so the state is read
    // from what the user sees and not from a member of the window. findChildren() searches the
    // whole widget tree, so the button may sit in any nested layout or container.
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](QPushButton *b) { return captionOf(*b) == u"Anhalten"_s; });
}

} // namespace

// QtTest runs init() before and cleanup() after each test function and each data row, so the main
// window, the text area and the opener are new every time. Helpers that go through
// opener_->window() need the drawing to be open already, by F5 or the menu. Tests that build a
// DrawingWindow of their own must look up controls in that window instead.
class DrawingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheMainWindow_data();
    void opensFromTheMainWindow();
    void drawsUpToTheCaretsLine_data();
    void drawsUpToTheCaretsLine();
    void tellsWhereTheCaretIs_data();
    void tellsWhereTheCaretIs();
    void tellsWhatTheManualShows();
    void followsEveryCaretMove_data();
    void followsEveryCaretMove();
    void keepsTheDrawingsSizeWhileTheCaretMoves();
    void marksTheCaretsLineInTheTextArea();
    void putsTheCaretOnAClickedLine();
    void findsTheClickedLineZoomedInWithItsKeys();
    void followsEditsAndNewProtocols();
    void playsTheProtocolWithItsClock();
    void actsOnItsKeysWhicheverControlHasTheFocus_data();
    void actsOnItsKeysWhicheverControlHasTheFocus();
    void givesEveryButtonAMnemonic();
    void namesTheSpeedInLinesASecond();
    void stopsPlayingForAClickOfTheMainWindow();
    void goesOnPlayingFromTheUsersLine_data();
    void goesOnPlayingFromTheUsersLine();
    void comesBackMinimisedOrClosed_data();
    void comesBackMinimisedOrClosed();
    void closesWithEscapeOrCtrlW_data();
    void closesWithEscapeOrCtrlW();
    void remembersWhereTheUserLeftIt();
    void fillsTheScreenReadablyFromAfar();
    void savesWhatItShows_data();
    void savesWhatItShows();
    void savesTheSamePictureAtAnyZoom_data();
    void savesTheSamePictureAtAnyZoom();
    void offersThePictureFormats();
    void savesAWorksheetWithItsKey();
    void printsToAFileWithItsKey_data();
    void printsToAFileWithItsKey();
    void printsToAFileAsItSavesOne_data();
    void printsToAFileAsItSavesOne();
    void savesNoPictureOfAnInvalidLine_data();
    void savesNoPictureOfAnInvalidLine();
    void reportsAFileItCannotWrite_data();
    void reportsAFileItCannotWrite();
    void namesEveryControl();
    void isAWindowWithAnImageOfTheProtocol();

private:
    // Writes the worked example with the main window's button, and opens the drawing.
    void writeWorkedExample();
    // The reference is to the opener's window, which stays the same object when it is closed or
    // minimised and opened again; comesBackMinimisedOrClosed() checks this. It must not be kept
    // beyond the test.
    DrawingWindow &drawWorkedExample();
    // Chooses `entry` in the text area's context menu; `entries` learns them all.
    void chooseInTextAreaMenu(const QString &entry, QStringList *entries = nullptr);
    QString zoomLine() const;
    // Looks the view up anew at each call and dereferences both pointers, so the drawing has to be
    // open before the first use.
    DrawingView &view() { return *opener_->window()->findChild<DrawingView *>(); }
    void caretToLine(int line);
    // Counted from 0, as are the line numbers throughout these tests, while the texts for the user
    // count from 1: caretLine() 4 is "Zeile 5".
    int caretLine() const { return form_->Memo1->textCursor().blockNumber(); }
    // The line below the drawing, as the user reads it.
    QString statusLine() const;
    // The leading :: picks the shared helper; without it the name would find this member again.
    // The result may be compared with nullptr to tell that no button bears the caption at the
    // moment.
    QPushButton *button(const QString &text) const { return ::button(*opener_->window(), text); }
    // Presses the button `caption`, types `path` into the file dialog, and answers the error
    // box, if one comes.
    AnsweredBox saveWith(const QString &caption, const QString &path);
    // Static, since it works on the window passed in and on none of the fixture's members.
    static AnsweredBox printWithKey(DrawingWindow &window, const QString &path,
                                    bool withoutProtocol, QString *title = nullptr);
    // The playing window of its own, with a clock that stands still until the test moves it.
    std::unique_ptr<DrawingWindow> playingWindow(qint64 &now);
    // Shortcuts reach the active window alone, so a test that changes between the main window and
    // the drawing, or has just closed a dialog, calls this before it sends the next key.
    void activate(QWidget &window);

    QTemporaryDir home_;
    // Handed to the windows that playingWindow() builds. Those are locals of a test function, so
    // they are gone before this member is.
    app::ProtocolFiles files_;
    // The main window of the running test. The global Form1 points to the same object between
    // init() and cleanup().
    std::unique_ptr<TForm1> form_;
    DrawingWindowOpener *opener_ = nullptr;
};

// The file dialog opens in the documents folder, and without one in the home folder.
void DrawingWindowTest::initTestCase()
{
    QVERIFY(home_.isValid());
    // Set before the first window exists, so that what reads the home or configuration folder
    // finds the temporary one and not that of the person who runs the tests.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(u".config"_s)));
    // A value inherited from the session would name a real documents folder, outside the temporary
    // home.
    qunsetenv("XDG_DOCUMENTS_DIR");
}

// The order matters: the opener takes the form and its Memo1 by reference, so the form comes
// first, and Form1 is set before anything else runs. Waiting for the active window at the end lets
// the tests send F5 and other shortcuts at once.
void DrawingWindowTest::init()
{
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    opener_ = new DrawingWindowOpener(*form_, *form_->Memo1, U'.');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void DrawingWindowTest::cleanup()
{
    // Cleared before the form is destroyed, so that the global does not point to a form that is
    // being taken down.
    Form1 = nullptr;
    form_.reset();
}

// Depth 3 and factor 0.5; the start length stays at the form's 30. The lengths are 30, 15 and 7.5,
// which the protocol writes as 8. A call of depth 1 has 2 lines, and a deeper one 5 of its own and
// twice those of the depth below: 5 + 2 * 2 = 9, then 5 + 2 * 9 = 23. The tests count on these 23
// lines, numbered 0 to 22.
void DrawingWindowTest::writeWorkedExample()
{
    form_->SpinEdit1->setText(u"3"_s);
    form_->Edit2->setText(u"0.5"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
}

// Afterwards the caret stands in the empty line after the protocol, where all is drawn. A test
// that needs a certain line has to call caretToLine() first.
DrawingWindow &DrawingWindowTest::drawWorkedExample()
{
    writeWorkedExample();
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow *window = opener_->window();
    // QVERIFY ends its function with a plain return, which does not compile in one that returns a
    // reference. Inside the lambda it does; a failure is recorded there, but the function itself
    // goes on to the next line.
    [window] { QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window)); }();
    return *window;
}

// With the keys of the text area.
void DrawingWindowTest::caretToLine(int line)
{
    // Ctrl+Home first makes the result independent of where the caret was. Down moves by displayed
    // lines, so `line` presses reach block `line` as long as no line is wrapped, which holds for
    // the short commands of a protocol.
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i) {
        QTest::keyClick(form_->Memo1, Qt::Key_Down);
    }
}

void DrawingWindowTest::chooseInTextAreaMenu(const QString &entry, QStringList *entries)
{
    // The event is sent to the viewport, as that is the widget under the mouse in a scroll area.
    // It carries the position twice, within the viewport and on the screen; the second is where a
    // menu can open.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            form_->Memo1->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(form_->Memo1->viewport(), &event);
    // The menu must still be open when sendEvent() returns, so this works for a menu that is shown
    // without blocking. The first QVERIFY tells if none came up.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        const QString text = action->text().remove(u'&');
        if (entries != nullptr) {
            entries->append(text);
        }
        // The loop does not stop at the match, because `entries` is to learn the entries after it
        // too.
        chosen = text == entry ? action : chosen;
    }
    QVERIFY(chosen != nullptr);
    // A click on the entry's place, rather than a call of trigger(), also closes the menu as it
    // does for a user. A popup left open would take the input of the steps that follow.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

QString DrawingWindowTest::zoomLine() const
{
    return opener_->window()->findChild<QLabel *>(u"zoom"_s)->text();
}

QString DrawingWindowTest::statusLine() const
{
    // Reads the label itself. DrawingWindow::status() is asked separately where a test wants to
    // know that both agree.
    return opener_->window()->findChild<QLabel *>(u"status"_s)->text();
}

AnsweredBox DrawingWindowTest::saveWith(const QString &caption, const QString &path)
{
    // Both answers are in place before the click, because the modal dialogs open while
    // mouseClick() is still running. The file dialog gets `path`, and an error box that follows it
    // is caught by the inner call. Without an error box, `shown` stays false, which the callers
    // check.
    AnsweredBox box;
    answeringFileDialog({path}, [&] {
        box = answeringErrorBoxes([&] { QTest::mouseClick(button(caption), Qt::LeftButton); });
    });
    return box;
}

// Ctrl+P, and in Qt's print dialog the file `path`, with or without the protocol.
AnsweredBox DrawingWindowTest::printWithKey(DrawingWindow &window, const QString &path,
                                            bool withoutProtocol, QString *title)
{
    // Lives until the function returns, so it is ready when Ctrl+P in the last line opens the
    // dialog. The title is read here, while the dialog exists.
    const ModalAnswer<QPrintDialog> dialog([&](QPrintDialog &shown) {
        if (title != nullptr) {
            *title = shown.windowTitle();
        }
        // "filename" is the object name inside Qt's own dialog, not one this program gives. If Qt
        // renames the field, the check below fails instead of printing somewhere else. The check
        // box "withoutProtocol" is the program's addition.
        auto *name = shown.findChild<QLineEdit *>(u"filename"_s);
        QVERIFY(name != nullptr);
        name->setText(path);
        auto *leaveOut = shown.findChild<QCheckBox *>(u"withoutProtocol"_s);
        QVERIFY(leaveOut != nullptr);
        leaveOut->setChecked(withoutProtocol);
        shown.accept();
    });
    // Accepting the dialog starts the printing within this key press, so an error box about the
    // file also comes up here and ends in the result.
    return answeringErrorBoxes([&] { QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); });
}

std::unique_ptr<DrawingWindow> DrawingWindowTest::playingWindow(qint64 &now)
{
    // The window reads the time through the lambda, which refers to the caller's `now`. That
    // variable must therefore be declared before the window and outlive it. Setting it forward is
    // what makes time pass.
    auto window =
        std::make_unique<DrawingWindow>(*form_->Memo1, U'.', files_, [&now] { return now; });
    window->show();
    [&window] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
    // 10 lines a second make the sums easy: moving the clock by 1000 ms moves the caret by 10
    // lines. The window does not play yet; the test starts it with Space.
    window->findChild<QSpinBox *>(u"speed"_s)->setValue(10);
    return window;
}

void DrawingWindowTest::activate(QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void DrawingWindowTest::opensFromTheMainWindow_data()
{
    // Both ways have to end in the same window, so the checks below are shared by the two rows.
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F5") << false;
    QTest::newRow("the text area's context menu") << true;
}

void DrawingWindowTest::opensFromTheMainWindow()
{
    QFETCH(bool, fromMenu);
    QStringList entries;
    // With the menu, `entries` collects its texts in both rounds, so each appears twice; the check
    // at the end asks only whether one is contained.
    for (int time = 0; time < 2; ++time) { // the second time raises the same window
        if (fromMenu) {
            chooseInTextAreaMenu(u"Zeichnung zeigen"_s, &entries);
        } else {
            QTest::keyClick(form_->Button1, Qt::Key_F5);
        }
        QVERIFY(opener_->window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(opener_->window()));
    }
    DrawingWindow *window = opener_->window();
    QCOMPARE(window->windowTitle(), u"Zeichnung"_s);
    QVERIFY(window->isWindow());
    // With this attribute off, Qt does not count the drawing among the windows whose closing ends
    // the program, so an open drawing does not keep the program running once the main window is
    // closed.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    // The frame counts with its title bar, and the available geometry leaves out panels, so no
    // edge of the new window may be hidden.
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(window->minimumWidth() >= 300 && window->minimumHeight() >= 300);
    if (fromMenu) {
        QVERIFY(entries.contains(u"Protokoll speichern…"_s));
    }
}

void DrawingWindowTest::drawsUpToTheCaretsLine_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void DrawingWindowTest::drawsUpToTheCaretsLine()
{
    QFETCH(bool, dark);
    drawWorkedExample();
    if (dark) {
        // Set on the window, from which the view inherits it. The palette used for the comparisons
        // is read afterwards, since inkAt() tells the inks apart by the colours of that palette.
        opener_->window()->setPalette(darkPalette());
    }
    const QPalette palette = view().palette();
    const drawing::ProtocolModel &model = opener_->window()->model();
    // Only lines that draw a segment have a middle. For a turn or a way back the result is the
    // point (0, 0), which would test the background, so the calls below name VW lines.
    const auto middle = [this, &model](int line) {
        for (const drawing::ProtocolModel::Segment &segment : model.segments()) {
            if (segment.line == line) {
                return (view().toView(segment.from) + view().toView(segment.to)) / 2;
            }
        }
        return QPointF();
    };
    // Line 4 is the leftmost twig; line 7 the twig beside it, line 12 the right branch.
    caretToLine(4);
    QImage picture = view().grab().toImage();
    QCOMPARE(inkAt(picture, middle(0), palette), Ink::Full);
    QCOMPARE(inkAt(picture, middle(2), palette), Ink::Full);
    QCOMPARE(inkAt(picture, middle(4), palette), Ink::Line);
    QCOMPARE(inkAt(picture, middle(7), palette), Ink::Faint);
    QCOMPARE(inkAt(picture, middle(12), palette), Ink::Faint);
    QCOMPARE(inkAt(picture, view().rect().topLeft() + QPointF(2, 2), palette), Ink::Nothing);

    QTest::keyClick(form_->Memo1, Qt::Key_End, Qt::ControlModifier);
    picture = view().grab().toImage();
    for (const int line : {0, 2, 4, 7, 12}) {
        QCOMPARE(inkAt(picture, middle(line), palette), Ink::Full);
    }
}

void DrawingWindowTest::tellsWhereTheCaretIs_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("status");
    QTest::newRow("the trunk") << 0 << u"Zeile 1 von 23 · Ebene 1 · VW 30"_s;
    QTest::newRow("a turn on the left branch") << 3 << u"Zeile 4 von 23 · Ebene 2 · DL 45"_s;
    QTest::newRow("back from a twig")
        << 5 << u"Zeile 6 von 23 · Ebene 3 · RW 8 · Rückweg: Ebene 3 → 2, weiter in Zeile 7"_s;
    QTest::newRow("back from the left branch")
        << 10 << u"Zeile 11 von 23 · Ebene 2 · RW 15 · Rückweg: Ebene 2 → 1, weiter in Zeile 12"_s;
    QTest::newRow("the last line") << 22
                                   << u"Zeile 23 von 23 · Ebene 1 · RW 30 · Rückweg: Ebene 1 → 0, "
                                      u"das Protokoll ist zu Ende"_s;
    // The text ends with a line break after its 23rd command, so the text area has one more line,
    // number 23, that holds no command.
    QTest::newRow("the empty line after the end")
        << 23 << u"Nach Zeile 23 von 23 · alles gezeichnet"_s;
}

void DrawingWindowTest::tellsWhereTheCaretIs()
{
    QFETCH(int, line);
    QFETCH(QString, status);
    drawWorkedExample();
    caretToLine(line);
    // One text in three places: the window's own answer, the description that screen readers get
    // from the view, and the label. They must not drift apart.
    QCOMPARE(opener_->window()->status(), status);
    QCOMPARE(view().accessibleDescription(), status);
    QCOMPARE(statusLine(), status);
}

// The README's and the man pages' examples: depth 6, start length 30, factor 0.7.
void DrawingWindowTest::tellsWhatTheManualShows()
{
    // Depth 6 makes 219 lines: with 5 lines of its own and two calls of the depth below, the count
    // goes 2, 9, 23, 51, 107, 219. If the texts or the numbers here change, the manuals have to
    // change with them.
    form_->SpinEdit1->setText(u"6"_s);
    form_->Edit2->setText(u"0.7"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    QVERIFY(QTest::qWaitForWindowExposed(opener_->window()));
    QCOMPARE(statusLine(), u"Nach Zeile 219 von 219 · alles gezeichnet"_s);
    caretToLine(79);
    QCOMPARE(statusLine(), u"Zeile 80 von 219 · Ebene 4 · DL 45"_s);
}

void DrawingWindowTest::followsEveryCaretMove_data()
{
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("status");
    // Writing the protocol leaves the caret after the end. The rows that end there, too, start
    // with Ctrl+Home, as otherwise the caret would not move and the row would pass without any
    // following.
    const QKeySequence first(Qt::ControlModifier | Qt::Key_Home);
    const QKeySequence end(Qt::ControlModifier | Qt::Key_End);
    const QString afterEnd = u"Nach Zeile 23 von 23 · alles gezeichnet"_s;
    QTest::newRow("Ctrl+A") << QList{first, QKeySequence(QKeySequence::SelectAll)} << afterEnd;
    QTest::newRow("Ctrl+End") << QList{first, end} << afterEnd;
    QTest::newRow("Up after Ctrl+End")
        << QList{end, QKeySequence(Qt::Key_Up)}
        << u"Zeile 23 von 23 · Ebene 1 · RW 30 · Rückweg: Ebene 1 → 0, das Protokoll ist zu Ende"_s;
    QTest::newRow("Shift+Up, selecting") << QList{end, QKeySequence(Qt::ShiftModifier | Qt::Key_Up),
                                                  QKeySequence(Qt::ShiftModifier | Qt::Key_Up)}
                                         << u"Zeile 22 von 23 · Ebene 1 · DL 45"_s;
    QTest::newRow("Down from the first line")
        << QList{first, QKeySequence(Qt::Key_Down), QKeySequence(Qt::Key_Down)}
        << u"Zeile 3 von 23 · Ebene 2 · VW 15"_s;
    QTest::newRow("End on a line")
        << QList{first, QKeySequence(Qt::Key_End)} << u"Zeile 1 von 23 · Ebene 1 · VW 30"_s;
}

// Whatever moves the caret in the text area moves the drawing; the status line says where.
void DrawingWindowTest::followsEveryCaretMove()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, status);
    drawWorkedExample();
    // F5 has brought the drawing to the front, so the main window must become active again before
    // its text area gets the keys.
    activate(*form_);
    form_->Memo1->setFocus();
    for (const QKeySequence &key : keys) {
        QTest::keySequence(form_->Memo1, key);
    }
    QCOMPARE(statusLine(), status);
    QCOMPARE(view().accessibleDescription(), status);
}

// The status line grows for a longer text and keeps that height while the caret goes on,
// so the drawing above it does not jump by a line at every other step; a narrow window wraps
// some of its texts and not others.
void DrawingWindowTest::keepsTheDrawingsSizeWhileTheCaretMoves()
{
    // Depth 8 gives 891 lines, far more than the 120 steps below, with deep levels whose way-back
    // texts are long. The minimum size then makes the status line as narrow as the user can make
    // it.
    form_->SpinEdit1->setText(u"8"_s);
    form_->Edit2->setText(u"0.7"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow &window = *opener_->window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSize());
    QTest::keyClick(&window, Qt::Key_Home);
    std::set<int> heights;
    QSize before;
    int jumps = 0;
    for (int line = 0; line < 120; ++line) {
        // Right goes on by one line of the protocol. Processing the events lets the layout settle,
        // so the heights read next belong to this line's text.
        QTest::keyClick(&window, Qt::Key_Right);
        QApplication::processEvents();
        heights.insert(window.findChild<QLabel *>(u"status"_s)->height());
        // Once the status line has taken a line more, the drawing never takes it back.
        jumps += line > 0 && view().height() > before.height();
        before = view().size();
    }
    // Guards the test itself: if every text had the same height, no jump could occur and the check
    // below would pass for nothing.
    QVERIFY2(heights.size() > 1, "no status text wrapped: the case shows nothing");
    QCOMPARE(jumps, 0);
}

// While the drawing is shown, the text area marks the caret's line over its whole width in
// the highlight colour, with the focus elsewhere too, and keeps it in sight; closed, the text
// area looks as it did.
void DrawingWindowTest::marksTheCaretsLineInTheTextArea()
{
    TMemo &memo = *form_->Memo1;
    form_->SpinEdit1->setText(u"6"_s);
    form_->Edit2->setText(u"0.7"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    // Puts the caret and the scrolling at the top before the first picture is taken. The test goes
    // back to the first line before it closes the drawing, so both pictures show the same part of
    // the text.
    memo.setTextCursor(QTextCursor(memo.document()));
    const QImage before = memo.viewport()->grab().toImage();
    QVERIFY(memo.extraSelections().isEmpty());

    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow &window = *opener_->window();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!memo.hasFocus());
    const QColor highlight = QPalette().color(QPalette::Highlight);
    // The first line, one far down and the last of the 219, so the text area has to scroll to keep
    // the caret in sight. The test gets there with the drawing's own keys, while the text area has
    // no focus.
    for (const int line : {0, 150, 218}) {
        QTest::keyClick(&window, Qt::Key_Home);
        for (int step = 0; step < line; ++step) {
            QTest::keyClick(&window, Qt::Key_Right);
        }
        QCOMPARE(caretLine(), line);
        // One mark at most: the mark of the line before must be gone, not merely joined by a new
        // one.
        const QList<QTextEdit::ExtraSelection> marks = memo.extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks[0].cursor.blockNumber(), line);
        QVERIFY(marks[0].format.property(QTextFormat::FullWidthSelection).toBool());
        const QRect caret = memo.cursorRect();
        QVERIFY2(memo.viewport()->rect().contains(caret), qPrintable(QDebug::toString(caret)));
        // At the right edge of the text area, far from the line's text.
        const QImage shown = memo.viewport()->grab().toImage();
        // Taken 3 pixels from the right edge, where a short command has no letters, so the pixel
        // has the highlight colour only if the mark runs over the full width.
        const QPoint edge(memo.viewport()->width() - 3, caret.center().y());
        QCOMPARE(shown.pixelColor(edge), highlight);
        // A point on another line, 20 pixels above the caret's, or below it if the caret is within
        // 40 pixels of the top, where a point above could lie outside the viewport. It must show
        // the plain background.
        const int other = caret.center().y() > 40 ? caret.top() - 20 : caret.bottom() + 20;
        QCOMPARE(shown.pixelColor(QPoint(edge.x(), other)), memo.palette().color(QPalette::Base));
    }
    QTest::keyClick(&window, Qt::Key_Home);
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
    QVERIFY(memo.extraSelections().isEmpty());
    activate(*form_);
    QCOMPARE(memo.viewport()->grab().toImage(), before);
}

void DrawingWindowTest::putsTheCaretOnAClickedLine()
{
    drawWorkedExample();
    const drawing::ProtocolModel &model = opener_->window()->model();
    // These are VW lines, which have a segment of their own; the search result is used without a
    // check, so a turn must not be added to this list.
    for (const int line : {12, 4, 0}) {
        const auto segment = std::find_if(model.segments().begin(), model.segments().end(),
                                          [line](const auto &s) { return s.line == line; });
        // At 0.7 of the way the point is clear of both ends, where segments of several lines meet
        // and a click could mean any of them.
        const QPointF place = view().toView(segment->from) * 0.3 + view().toView(segment->to) * 0.7;
        QTest::mouseClick(&view(), Qt::LeftButton, {}, place.toPoint());
        QCOMPARE(caretLine(), line);
    }
    // Beside every line nothing happens.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(caretLine(), 0);
}

// Ctrl++ zooms about the middle where the pointer is elsewhere; a click finds the branch;
// Ctrl+0 shows the whole tree again.
void DrawingWindowTest::findsTheClickedLineZoomedInWithItsKeys()
{
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With the pointer over the view, the zoom would keep the place under the pointer; outside, it
    // keeps the middle, and the places clicked below can be foreseen.
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    QCOMPARE(zoomLine(), u"Vergrößerung: 100 %"_s);
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    }
    // Each step multiplies by 1.25: four steps give 1.25 ^ 4 = 2.441, shown as 244 %, and one step
    // back 1.25 ^ 3 = 1.953, shown as 195 %.
    QCOMPARE(zoomLine(), u"Vergrößerung: 244 %"_s);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoomLine(), u"Vergrößerung: 195 %"_s);
    const drawing::ProtocolModel &model = window.model();
    // Asks the view for the place at the time of the call, so it must be called again after each
    // zoom or move; a point kept from before would be stale.
    const auto near = [this, &model](int line, double part) {
        for (const drawing::ProtocolModel::Segment &segment : model.segments()) {
            if (segment.line == line) {
                return view().toView(segment.from) * (1 - part) + view().toView(segment.to) * part;
            }
        }
        return QPointF();
    };
    // The branches near the fork at the trunk's top, which the zoom keeps in the middle.
    for (const auto &[line, part] : {std::pair(2, 0.2), std::pair(12, 0.3), std::pair(0, 0.9)}) {
        const QPoint place = near(line, part).toPoint();
        // Tells a branch that the zoom has pushed out of the view from a click that finds the
        // wrong line.
        QVERIFY(view().rect().contains(place));
        QTest::mouseClick(&view(), Qt::LeftButton, {}, place);
        QCOMPARE(caretLine(), line);
    }
    const QPointF twig = near(4, 0.5);
    // With Ctrl the arrow moves the view over the drawing, so the twig goes left by more than 10
    // pixels. Without Ctrl the same key would move the caret by a line.
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(near(4, 0.5).x() < twig.x() - 10);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoomLine(), u"Vergrößerung: 100 %"_s);
    QVERIFY(view().zoom().fits());
    QTest::mouseClick(&view(), Qt::LeftButton, {}, near(4, 0.5).toPoint());
    QCOMPARE(caretLine(), 4);
}

void DrawingWindowTest::followsEditsAndNewProtocols()
{
    // Opened on an empty text area, without the worked example, so that the first status can be
    // seen.
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow &window = *opener_->window();
    QCOMPARE(window.status(), u"Das Textfeld enthält kein Protokoll"_s);

    form_->Memo1->setFocus();
    QTest::keyClicks(form_->Memo1, u"VW 10"_s);
    QTest::keyClick(form_->Memo1, Qt::Key_Return);
    QTest::keyClicks(form_->Memo1, u"abc"_s);
    // The drawing takes up an edit a little later, not within the key press, so the test waits for
    // the model. It counts two lines of text but holds one command, as "abc" is none; the status
    // still tells about the caret's last valid line.
    QTRY_COMPARE(window.model().textLines(), 2);
    QCOMPARE(window.model().lines().size(), std::size_t{1});
    QCOMPARE(window.status(),
             u"Zeile 1 von 2 · Ebene 1 · VW 10 · Zeile 2 ist kein Turtle-Befehl: 'abc'"_s);

    // The form has not been touched in this test, so its own depth of 1 makes two lines, the trunk
    // out and back. They replace what was typed.
    QTest::keyClick(form_->Button1, Qt::Key_Return); // the protocol of depth 1
    QTRY_COMPARE(window.model().lines().size(), std::size_t{2});
    QCOMPARE(window.status(), u"Nach Zeile 2 von 2 · alles gezeichnet"_s);
}

void DrawingWindowTest::playsTheProtocolWithItsClock()
{
    drawWorkedExample();
    // Declared before the window whose clock refers to it, and so destroyed after it.
    qint64 now = 0;
    app::ProtocolFiles files;
    DrawingWindow window(*form_->Memo1, U'.', files, [&now] { return now; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    caretToLine(0);
    auto *speed = window.findChild<QSpinBox *>(u"speed"_s);
    speed->setValue(10);

    QTest::keyClick(&window, Qt::Key_Space);
    now = 1000;
    QTRY_COMPARE(caretLine(), 10);
    now = 1550;
    QTRY_COMPARE(caretLine(), 15);
    QTest::keyClick(&window, Qt::Key_Space); // stops
    // Had it gone on playing, these 3450 ms would have moved the caret by more than 30 lines, to
    // the end. The short wait gives a timer still running the chance to show it.
    now = 5000;
    QTest::qWait(50);
    QCOMPARE(caretLine(), 15);

    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(caretLine(), 16);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    QCOMPARE(caretLine(), 14);
    QTest::keyClick(&window, Qt::Key_End);
    QCOMPARE(caretLine(), 22);
    QTest::keyClick(&window, Qt::Key_Right); // nothing after the last line
    QCOMPARE(caretLine(), 22);
    QTest::keyClick(&window, Qt::Key_Home);
    QCOMPARE(caretLine(), 0);

    // Played to the end, it stops there; from the end it starts again at the first line.
    speed->setValue(1000);
    QTest::keyClick(&window, Qt::Key_Space);
    now += 10000;
    QTRY_COMPARE(caretLine(), 22);
    const auto playing = [&window] { return offersPause(window); };
    QTRY_VERIFY(!playing());
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(playing());
    QCOMPARE(caretLine(), 0);
}

void DrawingWindowTest::stopsPlayingForAClickOfTheMainWindow()
{
    DrawingWindow &window = drawWorkedExample();
    caretToLine(0);
    // Started with the mouse, so the button's new caption is seen at once. The speed does not
    // matter here, as the test looks only at whether it plays.
    QTest::mouseClick(button(u"Abspielen"_s), Qt::LeftButton);
    QVERIFY(button(u"Anhalten"_s) != nullptr);
    form_->Edit2->setText(u"0.7"_s);
    // Writes a new protocol while the drawing plays. The playing must stop, as the player would
    // otherwise move the caret in a text it did not start with.
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QVERIFY(button(u"Abspielen"_s) != nullptr);
    // Another factor changes the lengths, not the number of lines: depth 3 still makes 23.
    QTRY_COMPARE(window.model().lines().size(), std::size_t{23});
    QCOMPARE(form_->Memo1->toPlainText().count(u'\n'), 23);
}

void DrawingWindowTest::goesOnPlayingFromTheUsersLine_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<int>("line"); // a second later
    QTest::newRow("Ctrl+Home") << QKeySequence(Qt::ControlModifier | Qt::Key_Home) << true << 10;
    QTest::newRow("Down") << QKeySequence(Qt::Key_Down) << true << 16;
    QTest::newRow("a click on the first line") << QKeySequence() << true << 10;
    QTest::newRow("a letter") << QKeySequence(Qt::Key_X) << false << 5;
    QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << false << 5;
    QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << false << 5;
    QTest::newRow("Ctrl+V") << QKeySequence(QKeySequence::Paste) << false << 5;
}

// While it plays, the caret is the player's, and the user may take it elsewhere: the playing
// goes on from there. What the user writes would land on the player's line: the first key
// that writes stops the playing and writes nothing.
void DrawingWindowTest::goesOnPlayingFromTheUsersLine()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, plays);
    QFETCH(int, line);
    writeWorkedExample();
    const QString protocol = form_->Memo1->toPlainText();
    // Gives Ctrl+V something to insert. With an empty clipboard its row would pass even if pasting
    // were let through.
    QApplication::clipboard()->setText(u"VW 1\n"_s);
    qint64 now = 0;
    const std::unique_ptr<DrawingWindow> window = playingWindow(now);
    caretToLine(5);
    QTest::keyClick(window.get(), Qt::Key_Space);
    const auto playing = [&window] { return offersPause(*window); };
    QVERIFY(playing());
    // The row without a key stands for the mouse click. The place is asked from a cursor at the
    // start of the document, so it is the first line's wherever the caret is.
    if (key.isEmpty()) {
        const QRect firstLine = form_->Memo1->cursorRect(QTextCursor(form_->Memo1->document()));
        QTest::mouseClick(form_->Memo1->viewport(), Qt::LeftButton, {}, firstLine.center());
    } else {
        QTest::keySequence(form_->Memo1, key);
    }
    // Checked before the clock moves: the key itself stops the playing or leaves it running, not
    // the time that passes.
    QCOMPARE(playing(), plays);
    now = 1000;
    QTRY_COMPARE(caretLine(), line);
    QCOMPARE(form_->Memo1->toPlainText(), protocol);
    if (plays) {
        // The rows that still play are stopped first, since the next key is to be typed and not
        // swallowed for stopping. A protocol holds no "x", so the count of 1 is this key.
        QTest::keyClick(window.get(), Qt::Key_Space);
    }
    QTest::keyClick(form_->Memo1, Qt::Key_X); // and now it types
    QCOMPARE(form_->Memo1->toPlainText().count(u'x'), 1);
}

void DrawingWindowTest::actsOnItsKeysWhicheverControlHasTheFocus_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("line"); // -1: it plays
    QTest::newRow("Space") << QKeySequence(Qt::Key_Space) << -1;
    QTest::newRow("Left") << QKeySequence(Qt::Key_Left) << 4;
    QTest::newRow("Right") << QKeySequence(Qt::Key_Right) << 6;
    QTest::newRow("Home") << QKeySequence(Qt::Key_Home) << 0;
    QTest::newRow("End") << QKeySequence(Qt::Key_End) << 22;
    QTest::newRow("Left from the number block")
        << QKeySequence(Qt::KeypadModifier | Qt::Key_Left) << 4;
}

// The window's keys are the window's, whatever has the focus: the view, every button, the
// speed field (whose number takes digits, Backspace, Up and Down), the status line. The focus
// stays where it is; Return presses the button that has it.
void DrawingWindowTest::actsOnItsKeysWhicheverControlHasTheFocus()
{
    QFETCH(QKeySequence, key);
    QFETCH(int, line);
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findChild<QLabel *>(u"status"_s)->setFocus(); // it takes a click's focus
    QList<QWidget *> controls;
    // Takes the controls from the window itself, so a new one is tested without a change here. The
    // line edit inside the spin box is left out: it passes its focus on to the spin box, so the
    // check of the focus would fail for it.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisible() &&
            qobject_cast<QAbstractSpinBox *>(control->parentWidget()) == nullptr) {
            controls.append(control);
        }
    }
    // A lower bound, so that the loop cannot pass by finding hardly any controls.
    QVERIFY(controls.size() >= 11);
    QTextDocument &text = *form_->Memo1->document();
    for (QWidget *control : controls) {
        // Only for the message of a failure, which would otherwise not tell which control it was.
        const QString name = QString::fromUtf8(control->metaObject()->className()) + u' ' +
                             control->accessibleName();
        // Every control starts from the same line, whatever the one before it did to the caret.
        form_->Memo1->setTextCursor(QTextCursor(text.findBlockByNumber(5)));
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keySequence(control, key);
        if (line < 0) {
            QVERIFY2(offersPause(window), qPrintable(name));
            // The same key again stops the playing, so the next control starts from rest.
            QTest::keySequence(control, key);
            QVERIFY2(!offersPause(window), qPrintable(name));
        } else {
            QVERIFY2(caretLine() == line, qPrintable(name));
        }
        QCOMPARE(QApplication::focusWidget(), control);
    }
    form_->Memo1->setTextCursor(QTextCursor(text.findBlockByNumber(5)));
    // Return is not among the window's own keys: it presses the focused "Vor", and the caret goes
    // from 5 to 6.
    button(u"Vor"_s)->setFocus();
    QTest::keyClick(button(u"Vor"_s), Qt::Key_Return);
    QCOMPARE(caretLine(), 6);
}

// Alt and the underlined letter press every button; no two share a letter, nor do the text
// area's menu entries, which name their keys.
void DrawingWindowTest::givesEveryButtonAMnemonic()
{
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList letters;
    QList<const QAbstractButton *> controls;
    for (const QPushButton *control : window.findChildren<QPushButton *>()) {
        controls.append(control);
    }
    for (const QCheckBox *control : window.findChildren<QCheckBox *>()) {
        controls.append(control);
    }
    for (const QAbstractButton *control : controls) {
        // Gives an empty sequence for a text without "&", so a button whose mnemonic was forgotten
        // fails with its caption as the message.
        const QKeySequence mnemonic = QKeySequence::mnemonic(control->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(control->text()));
        letters.append(mnemonic.toString());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // A label with a buddy hands the focus to that control by its letter, so its letter takes
        // part in the same comparison. Labels without one have no use for a mnemonic.
        if (label->buddy() != nullptr) {
            letters.append(QKeySequence::mnemonic(label->text()).toString());
        }
    }
    // A set drops duplicates, so equal sizes mean that no letter is used twice.
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    // An exact number: whoever adds or removes a button, a check box or a label with a buddy has
    // to change it here.
    QCOMPARE(letters.size(), 19);

    caretToLine(5);
    activate(window);
    // A mnemonic presses its button as a click does, seen for a moment.
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(caretLine(), 6);
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(caretLine(), 22);
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(caretLine(), 0);
    // The second Alt+L stops the playing, so the letter has to stay the same under both captions,
    // "Abspielen" and "Anhalten".
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(offersPause(window));
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(!offersPause(window));
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), window.findChild<QSpinBox *>(u"speed"_s));

    activate(*form_);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            form_->Memo1->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(form_->Memo1->viewport(), &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        // The text area's menu also has entries that are not about the drawing and may lack a
        // mnemonic. It is required where the text contains "zeichnung", in any case, and further
        // down for "Protokoll speichern…". Entries that have a letter must not share it.
        QVERIFY2(!mnemonic.isEmpty() ||
                     !action->text().contains(u"zeichnung"_s, Qt::CaseInsensitive),
                 qPrintable(action->text()));
        if (!mnemonic.isEmpty()) {
            entries.append(mnemonic.toString());
        }
        if (action->text().remove(u'&') == u"Zeichnung zeigen"_s) {
            QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F5));
            // Qt can hide shortcuts in context menus, so having F5 set on the action does not yet
            // mean that the user reads it there.
            QVERIFY(action->isShortcutVisibleInContextMenu());
        }
        if (action->text().remove(u'&') == u"Protokoll speichern…"_s) {
            QVERIFY(!mnemonic.isEmpty());
        }
    }
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    // An open popup would keep grabbing the input while the form is taken down.
    menu->close();
}

void DrawingWindowTest::namesTheSpeedInLinesASecond()
{
    DrawingWindow &window = drawWorkedExample();
    auto *speed = window.findChild<QSpinBox *>(u"speed"_s);
    // Goes from 3 down to 1 and up again, so the unit has to change in both directions between
    // "Zeilen/s" and "Zeile/s".
    speed->setValue(3);
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Down);
    QCOMPARE(speed->text(), u"2 Zeilen/s"_s);
    QTest::keyClick(speed, Qt::Key_Down);
    QCOMPARE(speed->text(), u"1 Zeile/s"_s);
    QTest::keyClick(speed, Qt::Key_Up);
    QCOMPARE(speed->text(), u"2 Zeilen/s"_s);
    // Typed: the unit changes under the typing, which goes on.
    speed->selectAll();
    QTest::keyClicks(speed, u"1"_s);
    QCOMPARE(speed->text(), u"1 Zeile/s"_s);
    // After the "1" the unit has become shorter; the "50" must still land behind the "1" and not
    // replace it or end up in the unit, so that 150 comes out.
    QTest::keyClicks(speed, u"50"_s);
    QCOMPARE(speed->text(), u"150 Zeilen/s"_s);
    QCOMPARE(speed->value(), 150);
    QTest::keyClick(speed, Qt::Key_Backspace);
    // Backspace takes the last digit of 150, not a letter of the unit.
    QCOMPARE(speed->value(), 15);
}

void DrawingWindowTest::comesBackMinimisedOrClosed_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("F5, minimised") << false << true;
    QTest::newRow("the menu, minimised") << true << true;
    QTest::newRow("F5, closed") << false << false;
    QTest::newRow("the menu, closed") << true << false;
}

// F5 and the menu entry bring the window back restored, in front and active.
void DrawingWindowTest::comesBackMinimisedOrClosed()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, minimised);
    DrawingWindow &window = drawWorkedExample();
    if (minimised) {
        window.showMinimized();
        // Minimising is up to the window system and may take a moment, hence the waiting; close()
        // hides the window at once.
        QTRY_VERIFY(window.isMinimized());
    } else {
        window.close();
        QVERIFY(!window.isVisible());
    }
    activate(*form_);
    if (fromMenu) {
        chooseInTextAreaMenu(u"Zeichnung zeigen"_s);
    } else {
        QTest::keyClick(form_->Button1, Qt::Key_F5);
    }
    // The same window comes back, not a second one, so its place and zoom can outlast the closing.
    QCOMPARE(opener_->window(), &window);
    QTRY_VERIFY(window.isVisible() && !window.isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Closing takes the mark off the text area, so opening again has to set it anew.
    QVERIFY(!form_->Memo1->extraSelections().isEmpty());
}

void DrawingWindowTest::closesWithEscapeOrCtrlW_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape) << false;
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::ControlModifier | Qt::Key_W) << false;
    QTest::newRow("Ctrl+W in full screen") << QKeySequence(Qt::ControlModifier | Qt::Key_W) << true;
    QTest::newRow("Esc in full screen, twice") << QKeySequence(Qt::Key_Escape) << true;
}

// Whichever control has the focus. In full screen Esc leaves the full screen first; closed
// in full screen, the window opens again as the window it was.
void DrawingWindowTest::closesWithEscapeOrCtrlW()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, fullScreen);
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Taken before the full screen, for the comparison at the end.
    const QRect normal = window.frameGeometry();
    if (fullScreen) {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(window.isFullScreen());
    }
    auto *speed = window.findChild<QSpinBox *>(u"speed"_s);
    // The spin box handles many keys itself, so a key that closes the window from here is not lost
    // in a field.
    speed->setFocus();
    QTest::keySequence(speed, key);
    // Only Esc needs two presses in full screen. The window has to be still visible after the
    // first, which tells leaving the full screen from closing.
    if (fullScreen && key == QKeySequence(Qt::Key_Escape)) {
        QTRY_VERIFY(!window.isFullScreen());
        QVERIFY(window.isVisible());
        QTest::keySequence(speed, key);
    }
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(form_->isVisible());
    activate(*form_);
    // Opens it once more to see that the full screen was not remembered as its state, and that the
    // place and size of before have come back.
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.isFullScreen());
    QTRY_COMPARE(window.frameGeometry(), normal);
}

// For as long as the program runs.
void DrawingWindowTest::remembersWhereTheUserLeftIt()
{
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.move(QPoint(300, 60));
    window.resize(600, 560);
    // The window system moves the window in its own time. Reading the geometry earlier could note
    // the old place and compare with that in the end.
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(300, 60));
    const QRect left = window.frameGeometry();
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
    activate(*form_);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.frameGeometry(), left);
}

// On a projector's full screen the status line, the legend and the controls grow, every
// label still whole, and so do the lines and the turtle; the button or Esc goes back.
void DrawingWindowTest::fillsTheScreenReadablyFromAfar()
{
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    caretToLine(4);
    // caretToLine() has worked in the main window; the shortcut for the full screen needs the
    // drawing active again.
    activate(window);
    const QString status = statusLine();
    const auto statusFont = [&window] {
        // QFontInfo tells the pixel size actually used, whether the font was set in points or in
        // pixels, so both measurements can be compared.
        return QFontInfo(window.findChild<QLabel *>(u"status"_s)->font()).pixelSize();
    };
    const int usualFont = statusFont();
    const QSize usualView = view().size();
    const double usualGrowth = app::DrawingPainter::growthFor(usualView);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window.isFullScreen());
    QTRY_COMPARE(window.frameGeometry(), window.screen()->geometry());
    QVERIFY(button(u"Vollbild beenden"_s) != nullptr);
    QTRY_VERIFY2(statusFont() >= usualFont * 1.4,
                 qPrintable(u"%1 and %2"_s.arg(usualFont).arg(statusFont())));
    // The growth is computed from the view's size, so this also shows that the view gets its share
    // of the larger window and the larger labels do not eat it up.
    QVERIFY2(
        app::DrawingPainter::growthFor(view().size()) > usualGrowth * 1.3,
        qPrintable(QDebug::toString(usualView) + u" and "_s + QDebug::toString(view().size())));
    // The labels get their new places only once the layout has followed the larger fonts, hence
    // the waiting.
    QTRY_COMPARE(firstClipped(window), QString());
    QCOMPARE(statusLine(), status);

    QTest::mouseClick(button(u"Vollbild beenden"_s), Qt::LeftButton);
    QTRY_VERIFY(!window.isFullScreen());
    QVERIFY(button(u"Vollbild"_s) != nullptr);
    QTRY_COMPARE(statusFont(), usualFont);
    QTest::mouseClick(button(u"Vollbild"_s), Qt::LeftButton);
    QTRY_VERIFY(window.isFullScreen());
}

void DrawingWindowTest::savesWhatItShows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << u"Bild speichern…"_s << u"baum.svg"_s;
    QTest::newRow("PNG") << u"Bild speichern…"_s << u"baum.png"_s;
    QTest::newRow("the protocol") << u"Protokoll speichern…"_s << u"baum.txt"_s;
}

void DrawingWindowTest::savesWhatItShows()
{
    // Hides the member function of the same name within this test; saveWith() still calls that one
    // to find the button by its caption.
    QFETCH(QString, button);
    QFETCH(QString, name);
    drawWorkedExample();
    QTemporaryDir directory;
    const QString path = directory.filePath(name);
    const AnsweredBox box = saveWith(button, path);
    QVERIFY2(!box.shown, qPrintable(box.text));
    QVERIFY(QFile::exists(path));
    // Nothing but the file asked for: no file with another ending, and no leftover from the
    // writing.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{name});

    const QByteArray saved = contentsOf(path);
    const QByteArray protocol = form_->Memo1->toPlainText().toUtf8();
    if (name.endsWith(u".txt"_s)) {
        QCOMPARE(saved, protocol);
    } else if (name.endsWith(u".svg"_s)) {
        QProcess tool;
        // The command line tool reads the same protocol from its standard input, for which "-"
        // stands. Without closing the write channel it would wait for more input until the time is
        // up. The SVG has to agree byte by byte, so the window and the tool must draw alike.
        tool.start(QString::fromUtf8(BAUM_CLI), {u"--svg"_s, u"-"_s});
        tool.write(protocol);
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(saved, tool.readAllStandardOutput());
    } else {
        // Naming the format makes Qt refuse other data, so a file of another kind under the name
        // .png comes out as a null image.
        const QImage picture = QImage::fromData(saved, "PNG");
        QVERIFY(!picture.isNull());
        // Counts dark pixels, with a grey value under 100. More than 1000 of them show that
        // something was drawn and the picture is not just a blank sheet.
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                ink += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        QVERIFY2(ink > 1000, qPrintable(QString::number(ink)));
    }
}

void DrawingWindowTest::savesTheSamePictureAtAnyZoom_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("SVG") << u"svg"_s;
    QTest::newRow("PNG") << u"png"_s;
}

void DrawingWindowTest::savesTheSamePictureAtAnyZoom()
{
    QFETCH(QString, suffix);
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTemporaryDir directory;
    const auto save = [&](const QString &name) {
        const AnsweredBox box = saveWith(u"Bild speichern…"_s, directory.filePath(name));
        QVERIFY2(!box.shown, qPrintable(box.text));
    };
    save(u"ganz."_s + suffix);
    // The file dialog has had the focus, so the window is activated again before the zoom keys.
    activate(window);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    }
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window.isFullScreen());
    // By now the drawing is zoomed, moved and in full screen, where its lines are drawn thicker.
    // None of this may get into the file.
    save(u"vergrößert."_s + suffix);
    const QByteArray whole = contentsOf(directory.filePath(u"ganz."_s + suffix));
    // Two empty results would be equal as well, so the first is checked on its own.
    QVERIFY(!whole.isEmpty());
    QCOMPARE(contentsOf(directory.filePath(u"vergrößert."_s + suffix)), whole);
}

void DrawingWindowTest::offersThePictureFormats()
{
    drawWorkedExample();
    QStringList filters;
    {
        // The dialog is cancelled with Esc, so no file is written. The braces end the answering
        // before the comparison.
        const ModalAnswer<QFileDialog> cancel([&filters](QFileDialog &dialog) {
            filters = dialog.nameFilters();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(button(u"Bild speichern…"_s), Qt::LeftButton);
    }
    // The order counts too, as a file dialog starts with the first filter.
    QCOMPARE(filters, (QStringList{u"SVG-Bild (*.svg)"_s, u"PNG-Bild (*.png)"_s,
                                   u"PDF-Arbeitsblatt (*.pdf)"_s,
                                   u"PDF-Arbeitsblatt ohne Protokoll (*.pdf)"_s}));
}

// Ctrl+S asks for the name of a worksheet, a PDF document whatever the name typed, with the
// protocol or, as the other filter, without. "Bild speichern…" writes the same worksheet for
// a name ending in .pdf.
void DrawingWindowTest::savesAWorksheetWithItsKey()
{
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString text = form_->Memo1->toPlainText();
    QTemporaryDir directory;
    const QString alone = u"PDF-Arbeitsblatt ohne Protokoll (*.pdf)"_s;
    const auto saveWithKey = [&](const QString &name, const QString &filter) {
        QString title;
        QStringList filters;
        FileDialogAnswer answer{directory.filePath(name)};
        // The title and the filters have to be read while the dialog is shown. The filter is
        // selected before the name is given, because answering closes the dialog.
        const ModalAnswer<QFileDialog> dialog([&](QFileDialog &shown) {
            title = shown.windowTitle();
            filters = shown.nameFilters();
            // An empty filter leaves the dialog at its first one, the worksheet with the protocol.
            if (!filter.isEmpty()) {
                shown.selectNameFilter(filter);
            }
            answer(shown);
        });
        const AnsweredBox box =
            answeringErrorBoxes([&] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); });
        QVERIFY2(!box.shown, qPrintable(box.text));
        QCOMPARE(title, u"Arbeitsblatt speichern"_s);
        QCOMPARE(filters, (QStringList{u"PDF-Arbeitsblatt (*.pdf)"_s, alone}));
    };
    saveWithKey(u"blatt"_s, {});
    // The typed "blatt" has become "blatt.pdf". The file is compared with bytes made anew, so a
    // worksheet must not contain anything that differs from one writing to the next, such as a
    // time of creation.
    QCOMPARE(contentsOf(directory.filePath(u"blatt.pdf"_s)),
             app::Worksheet::bytes(window.model(), text, true));
    activate(window);
    saveWithKey(u"ohne"_s, alone);
    QCOMPARE(contentsOf(directory.filePath(u"ohne.pdf"_s)),
             app::Worksheet::bytes(window.model(), text, false));
    // A name of its own ending is a worksheet still, of the filter chosen.
    activate(window);
    // "ohne.v2" already has an ending, so none is added, and the file is looked for under exactly
    // this name.
    saveWithKey(u"ohne.v2"_s, alone);
    QCOMPARE(contentsOf(directory.filePath(u"ohne.v2"_s)),
             app::Worksheet::bytes(window.model(), text, false));

    const AnsweredBox box = saveWith(u"Bild speichern…"_s, directory.filePath(u"bild.pdf"_s));
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(contentsOf(directory.filePath(u"bild.pdf"_s)),
             contentsOf(directory.filePath(u"blatt.pdf"_s)));
}

void DrawingWindowTest::printsToAFileWithItsKey_data()
{
    QTest::addColumn<bool>("withoutProtocol");
    // One page for the drawing and one for the protocol; leaving the protocol out must leave no
    // empty second page behind.
    QTest::addColumn<int>("pages");
    QTest::newRow("with the protocol") << false << 2;
    QTest::newRow("without") << true << 1;
}

// Ctrl+P opens Qt's print dialog, which prints to a PDF file without any printer: the drawing
// and, on a page after it, the protocol, unless "ohne Protokoll" is ticked among its options.
void DrawingWindowTest::printsToAFileWithItsKey()
{
    QFETCH(bool, withoutProtocol);
    QFETCH(int, pages);
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTemporaryDir directory;
    const QString path = directory.filePath(u"gedruckt.pdf"_s);
    QString title;
    const AnsweredBox box = printWithKey(window, path, withoutProtocol, &title);
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(title, u"Drucken"_s);
    const QByteArray printed = contentsOf(path);
    QVERIFY(printed.startsWith("%PDF"));
    // Counts the page objects. The line break belongs to the pattern: without it "/Type /Pages",
    // the node that lists the pages, would be counted too.
    QCOMPARE(printed.count("/Type /Page\n"), pages);
    // No embedded image means that the drawing is printed as lines, sharp at any size, and not as
    // a grid of pixels.
    QVERIFY(!printed.contains("/Subtype /Image"));
}

void DrawingWindowTest::printsToAFileAsItSavesOne_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to nothing")
        << false << u"Die symbolische Verknüpfung zeigt auf nichts."_s;
    QTest::newRow("a named pipe") << true << u"Der Name gehört einer benannten Pipe"_s;
}

// A file printed to is written as a saved picture is: a name that is no regular file is
// refused with the reason, and left as it was.
void DrawingWindowTest::printsToAFileAsItSavesOne()
{
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    DrawingWindow &window = drawWorkedExample();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTemporaryDir directory;
    const QString path = directory.filePath(u"gedruckt.pdf"_s);
    if (pipe) {
        // 0644 lets the owner read and write, so the refusal is due to the kind of file and not to
        // a missing right.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        // The link's target does not exist. Writing through the link would create "nichts.pdf",
        // and writing over it would replace the link; the listing below would show the first, the
        // check after it the second.
        QVERIFY(QFile::link(u"nichts.pdf"_s, path));
    }
    const AnsweredBox box = printWithKey(window, path, false);
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    // Qt lists links to nothing and named pipes only with QDir::System; without it the listing
    // would be empty.
    QCOMPARE(
        QDir(directory.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList{u"gedruckt.pdf"_s});
    QCOMPARE(QFileInfo(path).isSymLink(), !pipe);
}

void DrawingWindowTest::savesNoPictureOfAnInvalidLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << u"baum.svg"_s;
    QTest::newRow("PNG") << u"baum.png"_s;
}

// One rule for every format, the tool's: the line that is no command is named, and no file
// is written.
void DrawingWindowTest::savesNoPictureOfAnInvalidLine()
{
    QFETCH(QString, name);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    // The valid commands around "abc" show that the drawing is not saved up to the bad line or
    // with that line left out. The message counts from 1, so "abc" is in "Zeile 3".
    form_->Memo1->setPlainText(u"VW 10\nDL 45\nabc\nVW 5"_s);
    QTemporaryDir directory;
    const AnsweredBox box = saveWith(u"Bild speichern…"_s, directory.filePath(name));
    QCOMPARE(box.text, u"Zeile 3 ist kein Turtle-Befehl: 'abc'."_s);
    QVERIFY(QDir(directory.path()).isEmpty());
}

void DrawingWindowTest::reportsAFileItCannotWrite_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << u"fehlt"_s << u"Den Ordner gibt es nicht."_s;
    QTest::newRow("a folder without the right to write")
        << u"geschützt"_s << u"Es fehlt das Recht, in den Ordner zu schreiben."_s;
}

void DrawingWindowTest::reportsAFileItCannotWrite()
{
    QFETCH(QString, directory);
    QFETCH(QString, reason);
    drawWorkedExample();
    QTemporaryDir parent;
    const QString folder = parent.filePath(directory);
    // Only this row creates the folder; in the other the missing folder is the point.
    if (directory == u"geschützt"_s) {
        // The rights of a folder do not bind root, so the row could not fail as it expects, and is
        // skipped.
        if (::geteuid() == 0) {
            QSKIP("root may write into every folder");
        }
        QVERIFY(QDir().mkdir(folder));
        // The right to execute lets the folder be entered and its files be looked up, so only the
        // right to write is missing.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = folder + u"/baum.svg"_s;
    const AnsweredBox box = saveWith(u"Bild speichern…"_s, path);
    QCOMPARE(box.text, u"Die Datei '"_s + path + u"' kann nicht geschrieben werden: "_s + reason);
    // Hidden files are listed too, so that a temporary file left by the failed writing would be
    // found. A folder that does not exist gives an empty list as well.
    QVERIFY(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The parent holds the protected folder or nothing at all: a missing folder must not be
    // created for the sake of saving.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             QFileInfo(folder).exists() ? 1 : 0);
}

void DrawingWindowTest::namesEveryControl()
{
    DrawingWindow &window = drawWorkedExample();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // The spin box's line edit is part of the spin box, which bears the name.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() ||
            qobject_cast<QAbstractSpinBox *>(control->parentWidget()) != nullptr) {
            continue;
        }
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        // Asked through the accessibility interface, as a screen reader does, so a name that Qt
        // derives from a button's caption counts as well.
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(&view())->text(QAccessible::Description),
             window.status());
}

// Screen readers find a window, and in it an image that the status line describes, the
// legend and the zoom.
void DrawingWindowTest::isAWindowWithAnImageOfTheProtocol()
{
    DrawingWindow &window = drawWorkedExample();
    caretToLine(4);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), u"Zeichnung"_s);
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(&view());
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), u"Zeichnung des Protokolls"_s);
    QCOMPARE(image->text(QAccessible::Description), u"Zeile 5 von 23 · Ebene 3 · VW 8"_s);

    // A std::function, because the lambda calls itself and one declared with auto could not be
    // named in its own body. It refers to `collect` and can be used as long as that exists. The
    // names of the window and all its descendants are gathered, parents before children.
    const std::function<void(QAccessibleInterface *, QStringList &)> collect =
        [&collect](QAccessibleInterface *node, QStringList &texts) {
            texts.append(node->text(QAccessible::Name));
            for (int i = 0; i < node->childCount(); ++i) {
                collect(node->child(i), texts);
            }
        };
    QStringList texts;
    collect(accessible, texts);
    // The texts of the legend and the zoom. They have to be in the tree as texts of their own,
    // since a legend that is merely painted could not be read aloud.
    for (const QString &expected :
         {u"Legende"_s, u"schon gezeichnet"_s, u"noch nicht gezeichnet"_s, u"Linie der Zeile"_s,
          u"Aufruf der Zeile, VW bis RW"_s, u"Schildkröte"_s, u"Vergrößerung: 100 %"_s}) {
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    }
    activate(window);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    // Emptied first, so that what is found below was read after the zoom step.
    texts.clear();
    collect(accessible, texts);
    QVERIFY(texts.contains(u"Vergrößerung: 125 %"_s));
}

// The .moc file is included after it because a class with Q_OBJECT that is declared in a .cpp file
// needs its generated code in the same translation unit.
BAUM_WIDGET_TEST_MAIN(DrawingWindowTest)
#include "DrawingWindowTest.moc"
