// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppMessages.h"
#include "app/DrawingView.h"
#include "app/ProtocolPlayer.h"

#include "drawing/ProtocolModel.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class TMemo;

namespace app {

class ProtocolFiles;

// The second window, "Zeichnung": draws the protocol that a text area holds and follows its
// caret line by line. It reads the text again only after the text changed, once the event
// loop is back (not for every line a click writes), and plays the protocol by moving the
// text area's caret. It saves its picture and the protocol through `files`. Closing it only
// hides it; it never keeps the program running.
class DrawingWindow : public QWidget
{
    Q_OBJECT

public:
    DrawingWindow(TMemo &memo, char32_t separator, ProtocolFiles &files,
                  ProtocolPlayer::Clock clock = steadyClock());

    // Shows the window beside `mainWindow`, or raises it when it is shown already.
    void showBeside(const QWidget &mainWindow);

    const drawing::ProtocolModel &model() const { return model_; }
    QString status() const;

    static ProtocolPlayer::Clock steadyClock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *addButton(QLayout *row, app::Msg caption, void (DrawingWindow::*action)());
    QPushButton *addStepButton(QLayout *row, app::Msg caption, app::Msg tip,
                               void (DrawingWindow::*action)());
    void buildControls();
    void textChanged();
    void readText();
    void caretMoved();
    int caretLine() const;
    int lastLine() const;
    void moveCaretTo(int line);
    void toFirst();
    void toPrevious();
    void togglePlaying();
    void toNext();
    void toLast();
    void toLine(int line);
    void savePicture();
    void saveProtocol();

    TMemo &memo_;
    char32_t separator_;
    ProtocolFiles &files_;
    drawing::ProtocolModel model_;
    bool modelStale_ = true;
    QTimer reading_; // reads the text once the event loop is back
    ProtocolPlayer player_;
    DrawingView *view_;
    QLabel *status_;
    QPushButton *playButton_ = nullptr;
    QSpinBox *speed_ = nullptr;
};

} // namespace app
