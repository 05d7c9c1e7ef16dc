// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TForm.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/TApplication.h"
#include "widgets/TEdit.h"
#include "widgets/TMemo.h"
#include "widgets/WindowPlacement.h"
#include "widgets/X11Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

// Fonts of the description that this system does not have, and what stands in for them:
// DejaVu Sans Condensed at 14 pixels has the same 16-pixel text height as the classic
// "System" font, so a form designed with it needs no scaling.
struct FontSubstitute
{
    const char16_t *name;
    int height;
    const char16_t *family;
    int pixelSize;
};

constexpr FontSubstitute kFontSubstitutes[] = {
    {u"System", -13, u"DejaVu Sans Condensed", 14},
};

QFont substituteFont(const QString &name, int height)
{
    for (const FontSubstitute &substitute : kFontSubstitutes) {
        if (name == QStringView(substitute.name) && height == substitute.height) {
            QFont font(QString::fromUtf16(substitute.family));
            font.setPixelSize(substitute.pixelSize);
            return font;
        }
    }
    QFont font(name);
    font.setPixelSize(std::abs(height));
    return font;
}

bool hasSunkenFrame(const QWidget *control)
{
    return qobject_cast<const TEdit *>(control) || qobject_cast<const TMemo *>(control);
}

int scaled(int edge, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(edge) * numerator / denominator));
}

// Screen readers take a form's window for what the user sees: a frame, not a filler.
QAccessibleInterface *accessibleForm(const QString & /*className*/, QObject *object)
{
    auto *form = qobject_cast<TForm *>(object);
    return form != nullptr && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window)
                                               : nullptr;
}

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory<accessibleForm>();
    setAutoFillBackground(true);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
}

void TForm::setFontName(const QString &name)
{
    fontName_ = name;
    applyDescribedFont();
}

void TForm::setFontHeight(int height)
{
    fontHeight_ = height;
    applyDescribedFont();
}

void TForm::setPixelsPerInch(int pixelsPerInch)
{
    pixelsPerInch_ = pixelsPerInch;
    applyDescribedFont();
}

// The description gives the font before its controls: they are made, and measured, in the
// form's font, and no other font is loaded for them.
void TForm::applyDescribedFont()
{
    if (fontHeight_ != 0) {
        applyFont();
    }
}

void TForm::loaded()
{
    designedOuterSize_ = size();
    applyFont();
    const int measured = QFontMetrics(font()).height();
    if (measured != textHeight_) {
        scaleControls(measured);
    }
    placeOnScreen();
}

// At the designed position where the window fits there; a screen that is too small or too
// scaled for it gets it where as much of it is seen as can be.
void TForm::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::screenAt(designedPosition_);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect designed(designedPosition_, designedOuterSize_);
    move(screen != nullptr ? placedWithin(designed, screen->availableGeometry()).topLeft()
                           : designedPosition_);
}

void TForm::applyFont()
{
    QFont font = substituteFont(fontName_, fontHeight_);
    const int screenPixelsPerInch = logicalDpiY();
    if (screenPixelsPerInch != pixelsPerInch_) {
        font.setPixelSize(scaled(font.pixelSize(), screenPixelsPerInch, pixelsPerInch_));
    }
    setFont(font);
}

// Every control's edges grow or shrink with the text height; the window's own size stays.
void TForm::scaleControls(int measuredTextHeight)
{
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect edges = control->geometry();
        const int left = scaled(edges.left(), measuredTextHeight, textHeight_);
        const int top = scaled(edges.top(), measuredTextHeight, textHeight_);
        const int right = scaled(edges.left() + edges.width(), measuredTextHeight, textHeight_);
        const int bottom = scaled(edges.top() + edges.height(), measuredTextHeight, textHeight_);
        control->setGeometry(left, top, right - left, bottom - top);
    }
}

bool TForm::event(QEvent *event)
{
    // A window manager reports its frame only after the window is shown; then the client
    // area shrinks so that the window's outer bounds are the designed ones.
    if (!outerSizeFitted_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        fitOuterSize();
    }
    return QWidget::event(event);
}

void TForm::fitOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (!isVisible() || frame.isNull()) {
        return;
    }
    outerSizeFitted_ = true;
    resize(designedOuterSize_ - frame);
}

// Closing is never refused; while a box is up it waits until the box is answered.
void TForm::closeEvent(QCloseEvent *event)
{
    if (Application != nullptr && Application->closeAfterBox(*this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the window is mapped, so that the window manager finds the name at once.
    writeX11IconName(*this);
    if (!outerSizeFitted_) {
        fitOuterSize();
    }
    if (!shownBefore_) {
        shownBefore_ = true;
        focusFirstControl();
    }
}

// The form names no active control: the first control in tab order that can take the
// focus gets it.
void TForm::focusFirstControl()
{
    for (QWidget *control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(this)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void TForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!hasSunkenFrame(control) || !control->isVisible()) {
            continue;
        }
        const QRect frame = control->geometry().adjusted(-1, -1, 1, 1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
}
