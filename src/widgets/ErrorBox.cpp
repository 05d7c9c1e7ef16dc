// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorBox.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/WidgetMessages.h"
#include "widgets/WindowPlacement.h"
#include "widgets/WrappedText.h"

#include "runtime/Messages.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A message box is at most this share of the screen's width: wide enough for a few words a
// line, narrow enough to read.
constexpr int kScreenShareNumerator = 2;
constexpr int kScreenShareDenominator = 5;

// What a window manager's title bar takes beside the caption, its icon and three buttons with
// the room around them, in text heights of the title font (openbox with Debian's default theme
// takes about eight heights of its own font, which is smaller than the ones measured here).
constexpr int kTitleBarRoom = 8;

// Screen readers learn of the box as an alert under its caption, with what it shows: the stop
// image, the message once, and the button; Qt's own label, hidden, stays out of the tree.
class ErrorBoxAccessible : public QAccessibleWidget
{
public:
    explicit ErrorBoxAccessible(ErrorBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    static QAccessibleInterface *create(const QString & /*className*/, QObject *object)
    {
        auto *box = qobject_cast<ErrorBox *>(object);
        return box != nullptr ? new ErrorBoxAccessible(box) : nullptr;
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? widget()->windowTitle() : QString();
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = shownChildren();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown.at(index))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child != nullptr ? static_cast<int>(shownChildren().indexOf(
                                      qobject_cast<QWidget *>(child->object())))
                                : -1;
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->isHidden()) {
                shown.append(child);
            }
        }
        return shown;
    }
};

} // namespace

// The message wraps within a width that suits a message box (two fifths of the screen, never
// more than the screen has), inside a word where it must, and the box grows in height
// instead; it is never narrower than its caption needs, unless that takes more than half the
// screen.
ErrorBox::ErrorBox(const QString &caption, const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent),
      message_(new WrappedText(text, this))
{
    installAccessibleFactory<ErrorBoxAccessible::create>();
    setTextFormat(Qt::PlainText);
    button(QMessageBox::Ok)->setIcon(QIcon());
    if (auto *stop = findChild<QLabel *>(u"qt_msgboxex_icon_label"_s)) {
        stop->setAccessibleName(widgets::messageText(widgets::Msg::StopIconName));
    }
    showMessageWrapped();
}

// Qt's message box wraps only between words, within a width of its own: the message is shown
// by a text of ours in the same place, and the box's own label stays hidden.
void ErrorBox::showMessageWrapped()
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *label = findChild<QLabel *>(u"qt_msgbox_label"_s, Qt::FindDirectChildrenOnly);
    const int index = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
    if (index < 0) {
        message_->hide();
        return;
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    grid->addWidget(message_, row, column, rowSpan, columnSpan);
    label->hide();
}

// The width the caption needs in a window manager's title bar, with room for the title bar's
// icon and buttons. Window managers draw the caption in the title font that the platform reports,
// or else mostly in a bold face of the usual size: the box is wide enough for either. (Where the
// platform reports no title font, Qt gives its default font, as for the smallest readable font,
// which platforms that report a title font report too.)
int ErrorBox::captionWidth() const
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    std::vector<QFont> fonts{bold};
    const QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (title != QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont)) {
        fonts.push_back(title);
    }
    int widest = 0;
    for (const QFont &font : fonts) {
        const QFontMetrics metrics(font);
        widest = std::max(widest, metrics.horizontalAdvance(windowTitle()) +
                                      kTitleBarRoom * metrics.height());
    }
    return widest;
}

// Qt sizes the box when it is shown and whenever its layout changes; then it gets our size:
// as wide as the message needs up to two fifths of the screen, wider only where the screen
// is too low for the lines that this gives.
void ErrorBox::fitToMessage()
{
    if (message_->isHidden()) {
        return;
    }
    const QRect available = screen()->availableGeometry();
    const int widest = available.width();
    const int step = std::max(widest / 10, 1);
    const int caption = captionWidth();
    int limit = std::clamp(widest * kScreenShareNumerator / kScreenShareDenominator,
                           std::min(caption, widest / 2), widest);
    QSize size = sizeWithin(limit, caption);
    while (size.height() > available.height() && limit < widest) {
        limit = std::min(limit + step, widest);
        size = sizeWithin(limit, caption);
    }
    setFixedSize(size);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

// The box's size when it may be at most `limit` pixels wide, and its caption needs `caption`.
QSize ErrorBox::sizeWithin(int limit, int caption)
{
    // Everything beside the text takes the same width however wide the text is.
    message_->setWrapWidth(limit);
    layout()->activate();
    const int besideText =
        layout()->totalMinimumSize().width() - message_->minimumSizeHint().width();
    message_->setWrapWidth(limit - besideText);
    layout()->activate();
    const int width = std::min(std::max(layout()->totalMinimumSize().width(), caption), limit);
    return {width, layout()->totalHeightForWidth(width)};
}

bool ErrorBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        fitToMessage();
    }
    return handled;
}

void ErrorBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    fitToMessage();
    // Qt placed the box with its own size; it is centred again with ours, and kept on the
    // screen, however the window it belongs to lies.
    if (!event->spontaneous()) {
        adjustPosition(parentWidget());
        move(placedWithin(frameGeometry(), screen()->availableGeometry()).topLeft());
    }
}

// Caption, text and button between lines of dashes: the block form that users know from other
// desktop programs' message boxes.
QString ErrorBox::clipboardText() const
{
    const QString dashes = QString(27, u'-');
    QStringList buttonTexts;
    for (const QAbstractButton *button : buttons()) {
        buttonTexts.append(button->text().remove(u'&'));
    }
    return QStringList{dashes, windowTitle(), dashes, text(), dashes, buttonTexts.join(u"   "_s),
                       dashes, QString()}
        .join(u'\n');
}

void ErrorBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(clipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
