// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace app {

// Walks through the lines of a protocol at a steady number of lines a second, on the event
// loop, so the window stays usable while it plays. Which line is due follows from the time
// since the playing began (or the speed last changed), read from a clock in milliseconds,
// so a slow frame makes the next step longer, not the playing slower. It may pause on its
// way at lines that a function names, however many lines a step passes. (It plays any
// series of steps: the levels of a tree as well.)
class ProtocolPlayer : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;
    // The first line after `line` at which the playing pauses, or -1 for none.
    using Pause = std::function<int(int line)>;

    static constexpr int kSlowest = 1;
    static constexpr int kFastest = 1000;

    explicit ProtocolPlayer(Clock clock, QObject *parent = nullptr);

    bool isPlaying() const { return timer_.isActive(); }
    int speed() const { return speed_; }
    // Lines a second, from kSlowest to kFastest.
    void setSpeed(int linesPerSecond);
    void setPause(Pause pause) { pause_ = std::move(pause); }

    // Plays from the line after `line` to `lastLine`.
    void play(int line, int lastLine);
    // While playing, goes on from the line after `line`.
    void continueFrom(int line);
    void stop();

    // Moves on to the line that is due now.
    void step();

signals:
    void lineReached(int line);
    void playingChanged(bool playing);

private:
    void restartFrom(int line);

    Clock clock_;
    Pause pause_;
    QTimer timer_;
    int speed_ = 10;
    int startLine_ = 0; // where the playing began, at startTime_
    qint64 startTime_ = 0;
    int line_ = 0;
    int lastLine_ = 0;
};

} // namespace app
