// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppMessages.h"
#include "app/CaretLineMark.h"
#include "app/DrawingLook.h"
#include "app/DrawingView.h"
#include "app/ProtocolPlayer.h"

#include "drawing/ProtocolModel.h"

#include <QKeySequence>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TMemo;

namespace app {

class LevelCountsTable;
class LevelLegend;
class OpenCallsPanel;
class ProtocolFiles;

// The second window, "Zeichnung": draws the protocol that a text area holds and follows its
// caret line by line, which the text area marks meanwhile. It reads the text again only
// after the text changed, once the event loop is back (not for every line a click writes),
// and plays the protocol by moving the text area's caret. Its keys act on the protocol and
// the view whichever of its controls has the focus; its fonts grow with it, on a projector's
// full screen. It saves its picture, a worksheet and the protocol through `files`, and prints
// the drawing and the protocol. Closing it only hides
// it; it never keeps the program running.
//
// Beside the drawing it shows the recursion itself: the calls open on the caret's line
// ("Aufrufe"), steps into, over and out of a call as a debugger takes them, the tree up to a
// level ("Ebenen") or level by level, each level in its colour, the way back of an RW line,
// and on demand the numbers of calls and lines per level.
class DrawingWindow : public QWidget
{
    Q_OBJECT

public:
    DrawingWindow(TMemo &memo, char32_t separator, ProtocolFiles &files,
                  ProtocolPlayer::Clock clock = steadyClock());

    // Shows the window, restored, in front and active: the first time beside `mainWindow`,
    // keeping `keepInSight` (a part of it, on the screen) uncovered where the screen has room;
    // afterwards where the user left it, as large as it was.
    void showBeside(const QWidget &mainWindow, const QRect &keepInSight);

    const drawing::ProtocolModel &model() const { return model_; }
    QString status() const;

    static ProtocolPlayer::Clock steadyClock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using Action = void (DrawingWindow::*)();

    QPushButton *addButton(QLayout *row, app::Msg caption, Action action);
    QPushButton *addStepButton(QLayout *row, app::Msg caption, app::Msg tip, Action action);
    QSpinBox *addSpinBox(QLayout *row, app::Msg label, app::Msg name, const QString &objectName);
    void addKeys(const QList<QKeySequence> &keys, const std::function<void()> &action);
    void buildControls();
    QLayout *buildCallControls();
    QLayout *buildLevelControls();
    QLayout *buildPauseControl();
    void buildKeys();
    void place(const QWidget &mainWindow, const QRect &keepInSight);
    void growFonts();
    void textChanged();
    void readText();
    void caretMoved();
    void showStatus();
    void keepStatusHeight();
    void showZoom();
    int caretLine() const;
    int lastLine() const;
    int shownLine() const;
    void moveCaretTo(int line);
    void toFirst();
    void toPrevious();
    void togglePlaying();
    void toNext();
    void toLast();
    void toLine(int line);
    void stepInto();
    void stepOver();
    void stepOut();
    void step(int (drawing::CallTree::*step)(int line) const);
    void toggleCalls();
    void toggleCounts();
    void togglePlayingLevels();
    void showLevel(int level);
    void levelLimitChanged();
    void levelsRead();
    void lookChanged();
    int pauseAfter(int line) const;
    QString wayBackStatus(int line) const;
    void toggleFullScreen();
    void leaveFullScreenOrClose();
    void savePicture();
    void saveWorksheet();
    void saveAs(app::Msg title, const QString &filters, const QString &suffix);
    void saveProtocol();
    void print();

    TMemo &memo_;
    char32_t separator_;
    ProtocolFiles &files_;
    drawing::ProtocolModel model_;
    bool modelStale_ = true;
    QTimer reading_; // reads the text once the event loop is back
    ProtocolPlayer player_;
    ProtocolPlayer levelPlayer_; // plays the levels, one a step
    bool movingCaret_ = false;   // the window moves the caret, not the user
    bool showingLevel_ = false;  // the level player sets the level limit, not the user
    bool backHome_ = true;       // whether the whole protocol brings the turtle home
    CaretLineMark lineMark_;
    DrawingView *view_;
    QLabel *status_;
    QLabel *zoom_ = nullptr;
    QPushButton *playButton_ = nullptr;
    QPushButton *fullScreenButton_ = nullptr;
    QSpinBox *speed_ = nullptr;
    OpenCallsPanel *calls_ = nullptr;
    QWidget *callsColumn_ = nullptr; // the calls with the level to pause at
    QPushButton *callsButton_ = nullptr;
    LevelCountsTable *counts_ = nullptr;
    QPushButton *countsButton_ = nullptr;
    QSpinBox *levelLimit_ = nullptr;
    QPushButton *levelsButton_ = nullptr;
    QCheckBox *colouredLevels_ = nullptr;
    QSpinBox *pauseLevel_ = nullptr;
    LevelLegend *levelLegend_ = nullptr;
    QList<QKeySequence> windowKeys_;
    bool placed_ = false;
    QSize usualMinimum_; // the controls' smallest size in the application's font
    double fontGrowth_ = 1;
};

} // namespace app
