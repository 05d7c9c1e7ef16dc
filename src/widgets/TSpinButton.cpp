// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TSpinButton.h"

#include "widgets/PngResource.h"
#include "widgets/TApplication.h"
#include "widgets/WidgetMessages.h"

#include "runtime/Exception.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A glyph with its variant of twice the resolution, so that it stays sharp on screens that
// scale the window.
QIcon glyph(const QString &name)
{
    QIcon icon(pngResource(u":/"_s + name));
    QPixmap twice = pngResource(u":/"_s + name + u"@2x"_s);
    twice.setDevicePixelRatio(2);
    icon.addPixmap(twice);
    return icon;
}

// The glyphs' size in the window's pixels.
constexpr QSize kGlyphSize(7, 4);

// The glyph's shape in the given colour: black on the classic button face, light on a dark one.
QPixmap inColour(QPixmap glyph, const QColor &colour)
{
    QPainter painter(&glyph);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(), glyph.deviceIndependentSize().toSize()), colour);
    return glyph;
}

} // namespace

TSpinButton::TSpinButton(QWidget &field, TimerStart timerStart)
    : QWidget(&field), field_(field), timerStart_(std::move(timerStart)),
      upGlyph_(glyph(u"SpinUp"_s)), downGlyph_(glyph(u"SpinDown"_s))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

TSpinButton::Half TSpinButton::halfAt(QPoint position) const
{
    if (rectOf(Half::Up).contains(position)) {
        return Half::Up;
    }
    return rectOf(Half::Down).contains(position) ? Half::Down : Half::None;
}

QRect TSpinButton::rectOf(Half half) const
{
    const int upperHeight = height() / 2;
    switch (half) {
    case Half::Up:
        return {0, 0, width(), upperHeight};
    case Half::Down:
        return {0, upperHeight, width(), height() - upperHeight};
    case Half::None:
        break;
    }
    return {};
}

// Each half is a flat button: the button face with a one-pixel edge, light above and left,
// dark below and right, the other way round while it is pressed; the glyph in the button
// text's colour.
void TSpinButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QBrush face = palette().button();
    for (const Half half : {Half::Up, Half::Down}) {
        const QRect rect = rectOf(half);
        const bool sunken = pressed_ == half && pointerOver_;
        qDrawShadePanel(&painter, rect, palette(), sunken, 1, &face);
        const QIcon &icon = half == Half::Up ? upGlyph_ : downGlyph_;
        QRect place(QPoint(), kGlyphSize);
        place.moveCenter(rect.center() + (sunken ? QPoint(1, 1) : QPoint()));
        painter.drawPixmap(place, inColour(icon.pixmap(kGlyphSize, devicePixelRatio()),
                                           palette().color(QPalette::ButtonText)));
    }
}

void TSpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Half half = halfAt(event->position().toPoint());
    Application->dispatch([this, half] { press(half); });
}

void TSpinButton::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed_ == Half::None) {
        return;
    }
    const bool over = rectOf(pressed_).contains(event->position().toPoint());
    if (over != pointerOver_) {
        pointerOver_ = over;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Application->dispatch([this] { release(); });
    }
}

void TSpinButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == repeatTimer_) {
        Application->dispatch([this] { repeat(); });
    }
}

void TSpinButton::press(Half half)
{
    if (half == Half::None) {
        return;
    }
    field_.setFocus(Qt::MouseFocusReason);
    startRepeat(kFirstRepeatDelay);
    firstRepeat_ = true;
    pressed_ = half;
    pointerOver_ = true;
    update();
}

void TSpinButton::release()
{
    if (pressed_ == Half::None) {
        return;
    }
    stopRepeat();
    const Half released = pressed_;
    const bool over = pointerOver_;
    pressed_ = Half::None;
    update();
    if (over) {
        step(released);
    }
}

void TSpinButton::repeat()
{
    if (firstRepeat_) {
        firstRepeat_ = false;
        stopRepeat();
        startRepeat(kRepeatInterval);
    }
    if (pointerOver_) {
        step(pressed_);
    }
}

void TSpinButton::step(Half half) const
{
    const std::function<void()> &handler = half == Half::Up ? OnUpClick : OnDownClick;
    if (handler) {
        handler();
    }
}

void TSpinButton::startRepeat(int milliseconds)
{
    repeatTimer_ = timerStart_(*this, milliseconds);
    if (repeatTimer_ == 0) {
        throw runtime::EOutOfResources(widgets::messageText(widgets::Msg::OutOfTimers));
    }
}

void TSpinButton::stopRepeat()
{
    if (repeatTimer_ != 0) {
        killTimer(repeatTimer_);
        repeatTimer_ = 0;
    }
}
