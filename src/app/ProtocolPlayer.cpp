// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProtocolPlayer.h"

#include "widgets/TApplication.h"

#include <algorithm>

namespace app {

namespace {

// About one step per frame of the screen.
constexpr int kTickMilliseconds = 16;

} // namespace

ProtocolPlayer::ProtocolPlayer(Clock clock, QObject *parent)
    : QObject(parent), clock_(std::move(clock))
{
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, dispatched(this, &ProtocolPlayer::step));
}

void ProtocolPlayer::setSpeed(int linesPerSecond)
{
    speed_ = std::clamp(linesPerSecond, kSlowest, kFastest);
    restartFrom(line_);
}

void ProtocolPlayer::play(int line, int lastLine)
{
    lastLine_ = lastLine;
    restartFrom(line);
    if (line_ >= lastLine_) {
        return;
    }
    timer_.start();
    emit playingChanged(true);
}

void ProtocolPlayer::continueFrom(int line)
{
    if (isPlaying()) {
        restartFrom(line);
    }
}

void ProtocolPlayer::stop()
{
    if (timer_.isActive()) {
        timer_.stop();
        emit playingChanged(false);
    }
}

void ProtocolPlayer::restartFrom(int line)
{
    line_ = line;
    startLine_ = line;
    startTime_ = clock_();
}

void ProtocolPlayer::step()
{
    if (!isPlaying()) {
        return;
    }
    const qint64 elapsed = std::max<qint64>(0, clock_() - startTime_);
    qint64 due = std::min<qint64>(lastLine_, startLine_ + elapsed * speed_ / 1000);
    const int pause = pause_ && due > line_ ? pause_(line_) : -1;
    // With line_ 5 and due 9, a pause at 7 ends the step there; one at 12 waits for a later step.
    const bool pauses = pause > line_ && pause <= due;
    if (pauses) {
        due = pause;
    }
    if (due > line_) {
        line_ = static_cast<int>(due);
        emit lineReached(line_);
    }
    if (line_ >= lastLine_ || pauses) {
        stop();
    }
}

} // namespace app
