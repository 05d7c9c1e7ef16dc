// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingWindow.h"

#include "app/PictureFiles.h"
#include "app/ProtocolFiles.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"
#include "widgets/WindowPlacement.h"

#include "drawing/ByteArraySink.h"
#include "drawing/ModelSource.h"
#include "drawing/PictureWriter.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

constexpr QSize kDefaultSize(520, 600);
constexpr QSize kMinimumSize(420, 360);
// Between the main window and this one.
constexpr int kGap = 8;

// Beside `main` on its right where the screen has room, else on its left, and always inside
// the screen's available area.
QPoint besidePlace(const QRect &main, QSize size, const QRect &area)
{
    int x = main.right() + 1 + kGap;
    if (x + size.width() > area.right() + 1) {
        x = main.left() - kGap - size.width();
    }
    return placedWithin(QRect(QPoint(x, main.top()), size), area).topLeft();
}

} // namespace

DrawingWindow::DrawingWindow(TMemo &memo, char32_t separator, ProtocolFiles &files,
                             ProtocolPlayer::Clock clock)
    : memo_(memo), separator_(separator), files_(files), player_(std::move(clock)),
      view_(new DrawingView), status_(new QLabel)
{
    setWindowTitle(app::messageText(Msg::DrawingTitle));
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    buildControls();

    reading_.setSingleShot(true);
    reading_.setInterval(0);
    connect(&reading_, &QTimer::timeout, this, dispatched(this, &DrawingWindow::readText));
    connect(&memo_, &QPlainTextEdit::textChanged, this,
            dispatched(this, &DrawingWindow::textChanged));
    connect(&memo_, &QPlainTextEdit::cursorPositionChanged, this,
            dispatched(this, &DrawingWindow::caretMoved));
    memo_.installEventFilter(this);
    memo_.viewport()->installEventFilter(this);
    connect(view_, &DrawingView::lineClicked, this, dispatched(this, &DrawingWindow::toLine));
    connect(&player_, &ProtocolPlayer::lineReached, this, &DrawingWindow::moveCaretTo);
    connect(&player_, &ProtocolPlayer::playingChanged, this, [this](bool playing) {
        playButton_->setText(app::messageText(playing ? Msg::Pause : Msg::Play));
        playButton_->setAccessibleName(playButton_->text());
    });
}

ProtocolPlayer::Clock DrawingWindow::steadyClock()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return clock->elapsed(); };
}

QPushButton *DrawingWindow::addButton(QLayout *row, Msg caption, void (DrawingWindow::*action)())
{
    auto *button = new QPushButton(app::messageText(caption));
    // Said without the dots that announce a dialog.
    button->setAccessibleName(button->text().remove(u'…'));
    connect(button, &QPushButton::clicked, this, dispatched(this, action));
    row->addWidget(button);
    return button;
}

QPushButton *DrawingWindow::addStepButton(QLayout *row, Msg caption, Msg tip,
                                          void (DrawingWindow::*action)())
{
    QPushButton *button = addButton(row, caption, action);
    button->setToolTip(app::messageText(tip));
    button->setAccessibleDescription(button->toolTip());
    return button;
}

void DrawingWindow::buildControls()
{
    view_->setAccessibleName(app::messageText(Msg::ViewName));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *steps = new QHBoxLayout;
    addStepButton(steps, Msg::First, Msg::FirstTip, &DrawingWindow::toFirst);
    addStepButton(steps, Msg::Previous, Msg::PreviousTip, &DrawingWindow::toPrevious);
    playButton_ = addStepButton(steps, Msg::Play, Msg::PlayTip, &DrawingWindow::togglePlaying);
    addStepButton(steps, Msg::Next, Msg::NextTip, &DrawingWindow::toNext);
    addStepButton(steps, Msg::Last, Msg::LastTip, &DrawingWindow::toLast);

    auto *files = new QHBoxLayout;
    auto *speedLabel = new QLabel(app::messageText(Msg::Speed));
    speed_ = new QSpinBox;
    speed_->setRange(ProtocolPlayer::kSlowest, ProtocolPlayer::kFastest);
    speed_->setValue(player_.speed());
    speed_->setSuffix(app::messageText(Msg::SpeedUnit));
    speed_->setAccessibleName(app::messageText(Msg::SpeedName));
    speedLabel->setBuddy(speed_);
    connect(speed_, &QSpinBox::valueChanged, this, [this](int value) { player_.setSpeed(value); });
    files->addWidget(speedLabel);
    files->addWidget(speed_);
    files->addStretch();
    addButton(files, Msg::SavePicture, &DrawingWindow::savePicture);
    addButton(files, Msg::SaveProtocol, &DrawingWindow::saveProtocol);

    auto *column = new QVBoxLayout(this);
    column->addWidget(view_, 1);
    column->addWidget(status_);
    column->addLayout(steps);
    column->addLayout(files);
    view_->setFocus();
}

void DrawingWindow::showBeside(const QWidget &mainWindow)
{
    if (!isVisible()) {
        const QRect area = mainWindow.screen()->availableGeometry();
        resize(size().boundedTo(area.size()).expandedTo(minimumSize()));
        move(besidePlace(mainWindow.frameGeometry(), frameGeometry().size(), area));
    }
    show();
    raise();
    activateWindow();
}

// A click writes thousands of lines, each a change: the text is read once they are written.
void DrawingWindow::textChanged()
{
    player_.stop();
    modelStale_ = true;
    if (isVisible()) {
        reading_.start();
    }
}

void DrawingWindow::showEvent(QShowEvent *event)
{
    if (modelStale_) {
        Application->dispatch([this] { readText(); });
    }
    QWidget::showEvent(event);
}

void DrawingWindow::hideEvent(QHideEvent *event)
{
    Application->dispatch([this] { player_.stop(); });
    QWidget::hideEvent(event);
}

void DrawingWindow::readText()
{
    view_->setModel(nullptr);
    model_ = drawing::ProtocolModel(memo_.toPlainText().toUtf8(), separator_);
    modelStale_ = false;
    view_->setModel(&model_);
    caretMoved();
}

void DrawingWindow::caretMoved()
{
    if (modelStale_) {
        return;
    }
    view_->setCaretLine(caretLine());
    status_->setText(status());
    view_->setAccessibleDescription(status_->text());
}

int DrawingWindow::caretLine() const
{
    return memo_.textCursor().blockNumber();
}

// The last line the drawing has, or -1 without any.
int DrawingWindow::lastLine() const
{
    return static_cast<int>(model_.lines().size()) - 1;
}

QString DrawingWindow::status() const
{
    if (model_.textLines() == 0) {
        return app::messageText(Msg::StatusEmpty);
    }
    QStringList parts;
    if (lastLine() >= 0) {
        const int line = std::min(caretLine(), lastLine());
        const drawing::ProtocolModel::Line &state = model_.lines()[static_cast<std::size_t>(line)];
        parts.append(app::formatMessage(
            Msg::Status,
            {QString::number(line + 1), QString::number(model_.textLines()),
             QString::number(state.level), memo_.document()->findBlockByNumber(line).text()}));
    }
    if (!model_.error().isEmpty()) {
        parts.append(model_.error());
    }
    return parts.join(u" · "_s);
}

void DrawingWindow::moveCaretTo(int line)
{
    const QTextBlock block = memo_.document()->findBlockByNumber(std::max(line, 0));
    if (block.isValid()) {
        memo_.setTextCursor(QTextCursor(block));
    }
}

void DrawingWindow::toFirst()
{
    player_.stop();
    moveCaretTo(0);
}

void DrawingWindow::toPrevious()
{
    player_.stop();
    moveCaretTo(std::min(caretLine(), lastLine()) - 1);
}

void DrawingWindow::togglePlaying()
{
    if (player_.isPlaying()) {
        player_.stop();
        return;
    }
    // From the end, the playing starts again at the first line.
    const int from = caretLine() >= lastLine() ? 0 : caretLine();
    moveCaretTo(from);
    player_.play(from, lastLine());
}

void DrawingWindow::toNext()
{
    player_.stop();
    moveCaretTo(std::min(caretLine() + 1, lastLine()));
}

void DrawingWindow::toLine(int line)
{
    player_.stop();
    moveCaretTo(line);
}

void DrawingWindow::toLast()
{
    player_.stop();
    moveCaretTo(lastLine());
}

// While the protocol plays, the caret is the player's: the user's first key or click in the
// text area stops the playing, so that nothing typed lands on the line the player is at. The
// key that stops it does nothing else; a click goes on to place the caret.
bool DrawingWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if ((typed || event->type() == QEvent::MouseButtonPress) && player_.isPlaying()) {
        Application->dispatch([this] { player_.stop(); });
        return typed;
    }
    return QWidget::eventFilter(watched, event);
}

void DrawingWindow::keyPressEvent(QKeyEvent *event)
{
    const std::pair<int, void (DrawingWindow::*)()> keys[] = {
        {Qt::Key_Space, &DrawingWindow::togglePlaying}, {Qt::Key_Left, &DrawingWindow::toPrevious},
        {Qt::Key_Right, &DrawingWindow::toNext},        {Qt::Key_Home, &DrawingWindow::toFirst},
        {Qt::Key_End, &DrawingWindow::toLast},
    };
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        for (const auto &[key, action] : keys) {
            if (event->key() == key) {
                Application->dispatch([this, action] { (this->*action)(); });
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void DrawingWindow::savePicture()
{
    player_.stop();
    const QString path =
        files_.askForName(this, app::messageText(Msg::SavePicture).remove(u'…'),
                          PictureFile::filters(), PictureFile::all().front().suffix.toString());
    if (path.isEmpty()) {
        return;
    }
    if (modelStale_) {
        readText();
    }
    // The picture of what the view shows, from the same segments: the tool's picture of the
    // same text.
    drawing::ByteArraySink picture;
    drawing::ModelSource source(model_);
    drawing::draw(source, *PictureFile::of(path).writer(picture));
    ProtocolFiles::write(path, picture.bytes());
}

void DrawingWindow::saveProtocol()
{
    player_.stop();
    files_.saveProtocol(this, memo_.toPlainText());
}

} // namespace app
