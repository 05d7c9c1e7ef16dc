// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

#include <functional>

// The pair of up and down buttons at the right edge of a spin field, inside its frame, drawn
// as flat classic buttons with the glyphs "SpinUp" and "SpinDown". A press with the left
// mouse button moves the focus to the field; the step is made when the button is released
// over it, and repeats while it is held: 400 ms after the press, then every 100 ms, each
// time only while the pointer is over the button.
class TSpinButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 15;
    static constexpr int kFirstRepeatDelay = 400;
    static constexpr int kRepeatInterval = 100;

    // Starts a timer of `owner` for `milliseconds` and returns its id, 0 when the system has
    // no timer free.
    using TimerStart = std::function<int(QObject &owner, int milliseconds)>;
    static int startSystemTimer(QObject &owner, int milliseconds)
    {
        return owner.startTimer(milliseconds);
    }

    explicit TSpinButton(QWidget &field, TimerStart timerStart = startSystemTimer);

    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    enum class Half
    {
        None,
        Up,
        Down
    };

    // Where a half is, in the widget's coordinates; and its step, as a release over it makes
    // it (screen readers press the halves too).
    QRect rectOf(Half half) const;
    void step(Half half) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    Half halfAt(QPoint position) const;
    void press(Half half);
    void release();
    void repeat();
    void startRepeat(int milliseconds);
    void stopRepeat();

    QWidget &field_;
    TimerStart timerStart_;
    QIcon upGlyph_;
    QIcon downGlyph_;
    Half pressed_ = Half::None;
    bool pointerOver_ = false;
    int repeatTimer_ = 0;
    bool firstRepeat_ = false;
};
