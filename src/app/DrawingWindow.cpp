// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrawingWindow.h"

#include "app/DrawingLegend.h"
#include "app/LevelCountsTable.h"
#include "app/LevelLegend.h"
#include "app/OpenCallsPanel.h"
#include "app/PaperPages.h"
#include "app/PdfDocument.h"
#include "app/PictureFiles.h"
#include "app/ProtocolFiles.h"

#include "widgets/TApplication.h"
#include "widgets/TMemo.h"
#include "widgets/WindowPlacement.h"

#include "runtime/Exception.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

constexpr QSize kDefaultSize(540, 640);
// Between the main window and this one.
constexpr int kGap = 8;
// The fonts grow by steps of a quarter, up to three times, and take this part of the room
// the window has beyond its smallest size, so that the controls they need still fit.
constexpr double kFontStep = 0.25;
constexpr double kMostFontGrowth = 3;
constexpr double kFontRoom = 0.8;

// The same keys from the number block, where it sends them.
QList<QKeySequence> withKeypad(std::initializer_list<QKeyCombination> keys)
{
    QList<QKeySequence> all;
    for (const QKeyCombination key : keys) {
        all.append(QKeySequence(key));
        all.append(
            QKeySequence(QKeyCombination(key.keyboardModifiers() | Qt::KeypadModifier, key.key())));
    }
    return all;
}

// Whether a user's input in the text area writes into its text where its caret is: typing,
// deleting, pasting (also with the middle mouse button), undoing. Moving the caret, selecting
// and copying do not.
bool writesText(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent &>(event).commitString().isEmpty();
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent &>(event).button() == Qt::MiddleButton;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto &key = static_cast<const QKeyEvent &>(event);
    static const QKeySequence::StandardKey editing[] = {
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
    };
    if (std::any_of(std::begin(editing), std::end(editing),
                    [&key](QKeySequence::StandardKey standard) { return key.matches(standard); })) {
        return true;
    }
    const QString text = key.text();
    const bool control = key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
           (!control && !text.isEmpty() && QChar::isPrint(text.toUcs4().front()));
}

} // namespace

DrawingWindow::DrawingWindow(TMemo &memo, char32_t separator, ProtocolFiles &files,
                             ProtocolPlayer::Clock clock)
    : memo_(memo), separator_(separator), files_(files), player_(clock),
      levelPlayer_(std::move(clock)), lineMark_(memo), view_(new DrawingView), status_(new QLabel)
{
    setWindowTitle(app::messageText(Msg::DrawingTitle));
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    buildKeys();
    // Grown fonts never hold the window large: they shrink again with it.
    usualMinimum_ = minimumSizeHint();
    setMinimumSize(usualMinimum_);
    resize(kDefaultSize.expandedTo(usualMinimum_));

    reading_.setSingleShot(true);
    reading_.setInterval(0);
    connect(&reading_, &QTimer::timeout, this, dispatched(this, &DrawingWindow::readText));
    connect(&memo_, &QPlainTextEdit::textChanged, this,
            dispatched(this, &DrawingWindow::textChanged));
    // Selecting all moves the caret without telling so.
    for (const auto signal :
         {&QPlainTextEdit::cursorPositionChanged, &QPlainTextEdit::selectionChanged}) {
        connect(&memo_, signal, this, dispatched(this, &DrawingWindow::caretMoved));
    }
    memo_.installEventFilter(this);
    memo_.viewport()->installEventFilter(this);
    connect(view_, &DrawingView::lineClicked, this, dispatched(this, &DrawingWindow::toLine));
    connect(view_, &DrawingView::zoomChanged, this, dispatched(this, &DrawingWindow::showZoom));
    connect(&player_, &ProtocolPlayer::lineReached, this, &DrawingWindow::moveCaretTo);
    connect(&player_, &ProtocolPlayer::playingChanged, this, [this](bool playing) {
        playButton_->setText(app::messageText(playing ? Msg::Pause : Msg::Play));
        playButton_->setAccessibleName(app::plainCaption(playing ? Msg::Pause : Msg::Play));
    });
    player_.setPause([this](int line) { return pauseAfter(line); });
    connect(&levelPlayer_, &ProtocolPlayer::lineReached, this, &DrawingWindow::showLevel);
    connect(&levelPlayer_, &ProtocolPlayer::playingChanged, levelsButton_,
            &QPushButton::setChecked);
    connect(calls_, &OpenCallsPanel::markedCallChanged, this,
            dispatched(this, &DrawingWindow::lookChanged));
    connect(calls_, &OpenCallsPanel::lineChosen, this, dispatched(this, &DrawingWindow::toLine));
}

ProtocolPlayer::Clock DrawingWindow::steadyClock()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return clock->elapsed(); };
}

// Return presses the button that has the focus; Space is the window's.
QPushButton *DrawingWindow::addButton(QLayout *row, Msg caption, Action action)
{
    auto *button = new QPushButton(app::messageText(caption));
    button->setAutoDefault(true);
    button->setAccessibleName(app::plainCaption(caption));
    connect(button, &QPushButton::clicked, this, dispatched(this, action));
    row->addWidget(button);
    return button;
}

QPushButton *DrawingWindow::addStepButton(QLayout *row, Msg caption, Msg tip, Action action)
{
    QPushButton *button = addButton(row, caption, action);
    button->setToolTip(app::messageText(tip));
    button->setAccessibleDescription(button->toolTip());
    return button;
}

void DrawingWindow::buildControls()
{
    view_->setAccessibleName(app::messageText(Msg::ViewName));
    status_->setObjectName(u"status"_s);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *steps = new QHBoxLayout;
    addStepButton(steps, Msg::First, Msg::FirstTip, &DrawingWindow::toFirst);
    addStepButton(steps, Msg::Previous, Msg::PreviousTip, &DrawingWindow::toPrevious);
    playButton_ = addStepButton(steps, Msg::Play, Msg::PlayTip, &DrawingWindow::togglePlaying);
    addStepButton(steps, Msg::Next, Msg::NextTip, &DrawingWindow::toNext);
    addStepButton(steps, Msg::Last, Msg::LastTip, &DrawingWindow::toLast);

    auto *settings = new QHBoxLayout;
    speed_ = addSpinBox(settings, Msg::Speed, Msg::SpeedName, u"speed"_s);
    speed_->setRange(ProtocolPlayer::kSlowest, ProtocolPlayer::kFastest);
    const auto speedChanged = [this](int value) {
        speed_->setSuffix(app::messageText(value == 1 ? Msg::SpeedUnitOne : Msg::SpeedUnit));
        player_.setSpeed(value);
        levelPlayer_.setSpeed(value);
    };
    connect(speed_, &QSpinBox::valueChanged, this, speedChanged);
    speed_->setValue(player_.speed());
    speedChanged(player_.speed());
    zoom_ = new QLabel;
    zoom_->setObjectName(u"zoom"_s);
    zoom_->setToolTip(app::messageText(Msg::ZoomTip));
    showZoom();
    settings->addStretch();
    settings->addWidget(zoom_);
    fullScreenButton_ = addStepButton(settings, Msg::FullScreen, Msg::FullScreenTip,
                                      &DrawingWindow::toggleFullScreen);

    // The worksheet has its key (Ctrl+S) and its formats among the pictures, not a button of
    // its own, and the choice to print without the protocol is in the print dialog: the rows
    // have no room left for them.
    auto *files = new QHBoxLayout;
    addButton(files, Msg::SavePicture, &DrawingWindow::savePicture);
    addButton(files, Msg::SaveProtocol, &DrawingWindow::saveProtocol);
    addStepButton(files, Msg::Print, Msg::PrintTip, &DrawingWindow::print);
    files->addStretch();
    countsButton_ =
        addStepButton(files, Msg::ShowCounts, Msg::ShowCountsTip, &DrawingWindow::toggleCounts);
    countsButton_->setCheckable(true);

    // The calls and the counts beside the drawing, on demand: the drawing keeps the room
    // until they are asked for.
    calls_ = new OpenCallsPanel;
    callsColumn_ = new QWidget;
    auto *callsColumn = new QVBoxLayout(callsColumn_);
    callsColumn->setContentsMargins(0, 0, 0, 0);
    callsColumn->addWidget(calls_, 1);
    callsColumn->addLayout(buildPauseControl());
    callsColumn_->hide();
    counts_ = new LevelCountsTable;
    counts_->hide();
    auto *beside = new QVBoxLayout;
    beside->addWidget(callsColumn_, 1);
    beside->addWidget(counts_, 1);
    // The drawing takes the height that the rows of controls leave.
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *drawing = new QHBoxLayout;
    drawing->addWidget(view_, 1);
    drawing->addLayout(beside);

    levelLegend_ = new LevelLegend;
    levelLegend_->hide();
    auto *column = new QVBoxLayout(this);
    column->addLayout(drawing, 1);
    column->addWidget(status_);
    column->addWidget(new DrawingLegend);
    column->addWidget(levelLegend_);
    column->addLayout(steps);
    column->addLayout(buildCallControls());
    column->addLayout(buildLevelControls());
    column->addLayout(settings);
    column->addLayout(files);
    view_->setFocus();
}

QLayout *DrawingWindow::buildCallControls()
{
    auto *row = new QHBoxLayout;
    addStepButton(row, Msg::StepInto, Msg::StepIntoTip, &DrawingWindow::stepInto);
    addStepButton(row, Msg::StepOver, Msg::StepOverTip, &DrawingWindow::stepOver);
    addStepButton(row, Msg::StepOut, Msg::StepOutTip, &DrawingWindow::stepOut);
    row->addStretch();
    callsButton_ =
        addStepButton(row, Msg::ShowCalls, Msg::ShowCallsTip, &DrawingWindow::toggleCalls);
    callsButton_->setCheckable(true);
    return row;
}

// Off at first: the playing goes through.
QLayout *DrawingWindow::buildPauseControl()
{
    auto *row = new QHBoxLayout;
    pauseLevel_ = addSpinBox(row, Msg::PauseAtLevel, Msg::PauseAtLevelName, u"pauseLevel"_s);
    pauseLevel_->setRange(0, 1);
    pauseLevel_->setSpecialValueText(app::messageText(Msg::NoPause));
    row->addStretch();
    return row;
}

// A spin box after its label, whose digits, Backspace, Up and Down are its own; the window's
// keys stay the window's.
QSpinBox *DrawingWindow::addSpinBox(QLayout *row, Msg label, Msg name, const QString &objectName)
{
    auto *caption = new QLabel(app::messageText(label));
    row->addWidget(caption);
    auto *spin = new QSpinBox;
    spin->setObjectName(objectName);
    spin->setAccessibleName(app::messageText(name));
    spin->installEventFilter(this);
    caption->setBuddy(spin);
    row->addWidget(spin);
    return spin;
}

QLayout *DrawingWindow::buildLevelControls()
{
    auto *row = new QHBoxLayout;
    levelLimit_ = addSpinBox(row, Msg::LevelLimit, Msg::LevelLimitName, u"levelLimit"_s);
    levelLimit_->setRange(1, 1);
    connect(levelLimit_, &QSpinBox::valueChanged, this,
            dispatched(this, &DrawingWindow::levelLimitChanged));
    levelsButton_ = addStepButton(row, Msg::PlayLevels, Msg::PlayLevelsTip,
                                  &DrawingWindow::togglePlayingLevels);
    levelsButton_->setCheckable(true);
    colouredLevels_ = new QCheckBox(app::messageText(Msg::ColouredLevels));
    colouredLevels_->setToolTip(app::messageText(Msg::ColouredLevelsTip));
    colouredLevels_->setAccessibleDescription(colouredLevels_->toolTip());
    connect(colouredLevels_, &QCheckBox::toggled, this,
            dispatched(this, &DrawingWindow::lookChanged));
    row->addStretch();
    row->addWidget(colouredLevels_);
    return row;
}

void DrawingWindow::addKeys(const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    auto *shortcut = new QAction(this);
    shortcut->setShortcuts(keys);
    shortcut->setShortcutContext(Qt::WindowShortcut);
    connect(shortcut, &QAction::triggered, this,
            [action] { Application->dispatch([&action] { action(); }); });
    addAction(shortcut);
    windowKeys_.append(keys);
}

// The keys of the window, whichever of its controls has the focus.
void DrawingWindow::buildKeys()
{
    addKeys({QKeySequence(Qt::Key_Space)}, [this] { togglePlaying(); });
    addKeys(withKeypad({Qt::Key_Left}), [this] { toPrevious(); });
    addKeys(withKeypad({Qt::Key_Right}), [this] { toNext(); });
    addKeys(withKeypad({Qt::Key_Home}), [this] { toFirst(); });
    addKeys(withKeypad({Qt::Key_End}), [this] { toLast(); });
    addKeys(withKeypad({Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Equal}),
            [this] { view_->zoomIn(); });
    addKeys(withKeypad({Qt::ControlModifier | Qt::Key_Minus}), [this] { view_->zoomOut(); });
    addKeys(withKeypad({Qt::ControlModifier | Qt::Key_0}), [this] { view_->fitWhole(); });
    const std::pair<Qt::Key, QPoint> pans[] = {{Qt::Key_Left, {-1, 0}},
                                               {Qt::Key_Right, {1, 0}},
                                               {Qt::Key_Up, {0, -1}},
                                               {Qt::Key_Down, {0, 1}}};
    for (const auto &[key, direction] : pans) {
        addKeys(withKeypad({Qt::ControlModifier | key}),
                [this, direction] { view_->panStep(direction); });
    }
    addKeys({QKeySequence(Qt::Key_F11)}, [this] { stepInto(); });
    addKeys({QKeySequence(Qt::Key_F10)}, [this] { stepOver(); });
    addKeys({QKeySequence(Qt::ShiftModifier | Qt::Key_F11)}, [this] { stepOut(); });
    addKeys({QKeySequence(Qt::Key_F9)}, [this] { toggleCalls(); });
    addKeys({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F)},
            [this] { toggleFullScreen(); });
    addKeys({QKeySequence(Qt::Key_Escape)}, [this] { leaveFullScreenOrClose(); });
    addKeys({QKeySequence(Qt::ControlModifier | Qt::Key_W)}, [this] { close(); });
    addKeys({QKeySequence(Qt::ControlModifier | Qt::Key_S)}, [this] { saveWorksheet(); });
    addKeys({QKeySequence(Qt::ControlModifier | Qt::Key_P)}, [this] { print(); });
}

void DrawingWindow::showBeside(const QWidget &mainWindow, const QRect &keepInSight)
{
    if (!isVisible()) {
        place(mainWindow, keepInSight);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The first time beside the main window, later where the user left it, within the screen.
// Until the window was shown, its frame is taken to be as wide as the main window's.
void DrawingWindow::place(const QWidget &mainWindow, const QRect &keepInSight)
{
    const QRect area = mainWindow.screen()->availableGeometry();
    const QWidget &framed = placed_ ? static_cast<const QWidget &>(*this) : mainWindow;
    const QSize frame = framed.frameGeometry().size() - framed.size();
    if (placed_) {
        resize(size().boundedTo(area.size() - frame).expandedTo(minimumSize()));
        move(placedWithin(QRect(pos(), size() + frame), area).topLeft());
        return;
    }
    const QRect outer = placedBeside(mainWindow.frameGeometry(), keepInSight, size() + frame,
                                     minimumSize() + frame, area, kGap);
    resize(outer.size() - frame);
    move(outer.topLeft());
    placed_ = true;
}

// A click writes thousands of lines, each a change: the text is read once they are written.
void DrawingWindow::textChanged()
{
    player_.stop();
    levelPlayer_.stop();
    modelStale_ = true;
    if (isVisible()) {
        reading_.start();
    }
}

void DrawingWindow::showEvent(QShowEvent *event)
{
    Application->dispatch([this] {
        if (modelStale_) {
            readText();
        } else {
            caretMoved();
        }
    });
    QWidget::showEvent(event);
}

// Minimised, the window is still shown, and so is the mark of the caret's line.
void DrawingWindow::hideEvent(QHideEvent *event)
{
    Application->dispatch([this] {
        player_.stop();
        levelPlayer_.stop();
        if (!isVisible()) {
            lineMark_.hide();
        }
    });
    QWidget::hideEvent(event);
}

// Opened again, it is the window it was before full screen.
void DrawingWindow::closeEvent(QCloseEvent *event)
{
    Application->dispatch([this] { setWindowState(windowState() & ~Qt::WindowFullScreen); });
    QWidget::closeEvent(event);
}

void DrawingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Application->dispatch([this] { growFonts(); });
}

void DrawingWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Msg caption = isFullScreen() ? Msg::LeaveFullScreen : Msg::FullScreen;
        fullScreenButton_->setText(app::messageText(caption));
        fullScreenButton_->setAccessibleName(app::plainCaption(caption));
    }
    QWidget::changeEvent(event);
}

// Readable from the back of a room: on a large window, a full screen, the controls' texts
// grow, as far as the window has room for them.
void DrawingWindow::growFonts()
{
    const double room = std::min(static_cast<double>(width()) / usualMinimum_.width(),
                                 static_cast<double>(height()) / usualMinimum_.height());
    const double growth =
        std::clamp(std::floor(room * kFontRoom / kFontStep) * kFontStep, 1.0, kMostFontGrowth);
    if (growth == fontGrowth_) {
        return;
    }
    fontGrowth_ = growth;
    QFont grown = QApplication::font(this);
    if (grown.pointSizeF() > 0) {
        grown.setPointSizeF(grown.pointSizeF() * growth);
    } else {
        grown.setPixelSize(static_cast<int>(std::lround(grown.pixelSize() * growth)));
    }
    setFont(growth == 1 ? QFont() : grown);
    status_->setMinimumHeight(0);
}

void DrawingWindow::readText()
{
    calls_->clear();
    status_->setMinimumHeight(0);
    view_->setModel(nullptr);
    model_ = drawing::ProtocolModel(memo_.toPlainText().toUtf8(), separator_);
    modelStale_ = false;
    backHome_ = !model_.error().isEmpty() || drawing::ModelSource(model_).isBackAtStart();
    view_->setModel(&model_);
    levelsRead();
    if (!counts_->isHidden()) {
        counts_->showCounts(model_, memo_.Lines().textLength());
    }
    caretMoved();
}

// The level controls reach the deepest level of the protocol just read; a limit at the
// deepest level of the one before stays at the deepest.
void DrawingWindow::levelsRead()
{
    const int deepest = std::max(1, model_.callTree().deepestLevel());
    const bool everyLevel = levelLimit_->value() == levelLimit_->maximum();
    const QSignalBlocker blocker(levelLimit_);
    levelLimit_->setMaximum(deepest);
    if (everyLevel) {
        levelLimit_->setValue(deepest);
    }
    pauseLevel_->setMaximum(deepest);
    lookChanged();
}

// The look of the drawing from the level controls and the call marked in the list.
void DrawingWindow::lookChanged()
{
    DrawingLook look;
    const int deepest = model_.callTree().deepestLevel();
    look.deepestLevel =
        levelLimit_->value() >= deepest ? DrawingLook::kEveryLevel : levelLimit_->value();
    look.colouredLevels = colouredLevels_->isChecked();
    // A call chosen in the list stays marked only while the list is there.
    look.markedCall = callsColumn_->isHidden() ? -1 : calls_->markedCall();
    view_->setLook(look);
    levelLegend_->setVisible(look.colouredLevels);
    if (look.colouredLevels) {
        levelLegend_->showLevels(deepest, look);
    }
    if (!modelStale_ && isVisible()) {
        showStatus();
    }
}

// A caret the user moves while the protocol plays takes the playing along.
void DrawingWindow::caretMoved()
{
    if (modelStale_ || !isVisible()) {
        return;
    }
    if (!movingCaret_) {
        player_.continueFrom(std::min(caretLine(), lastLine()));
    }
    lineMark_.show();
    view_->setCaretLine(shownLine());
    calls_->showOpenAt(model_, shownLine(), [this](int line) {
        return memo_.document()->findBlockByNumber(line).text();
    });
    showStatus();
}

// The status line, which the view's description repeats for screen readers.
void DrawingWindow::showStatus()
{
    status_->setText(status());
    keepStatusHeight();
    view_->setAccessibleDescription(status_->text());
}

// While the caret goes through a protocol, the status line keeps the height of its longest
// text, so that the drawing above it keeps its size instead of jumping by a line; a new text
// or font measures afresh.
void DrawingWindow::keepStatusHeight()
{
    const int needed = status_->heightForWidth(status_->width());
    if (needed > status_->minimumHeight()) {
        status_->setMinimumHeight(needed);
    }
}

void DrawingWindow::showZoom()
{
    const auto percent = std::lround(view_->zoom().factor() * 100);
    zoom_->setText(app::formatMessage(Msg::Zoom, {QString::number(percent)}));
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

// The line the drawing shows for the caret: its own, or the last one read where it stands
// beyond them; after the line end of a protocol read to its end, one after the last line.
int DrawingWindow::shownLine() const
{
    const int caret = caretLine();
    if (caret > lastLine() && model_.error().isEmpty()) {
        return lastLine() + 1;
    }
    return std::min(caret, lastLine());
}

QString DrawingWindow::status() const
{
    if (model_.textLines() == 0) {
        return app::messageText(Msg::StatusEmpty);
    }
    QStringList parts;
    const int line = shownLine();
    if (line > lastLine()) {
        parts.append(app::formatMessage(
            Msg::StatusAfterEnd, {QString::number(line), QString::number(model_.textLines())}));
    } else if (line >= 0) {
        const drawing::ProtocolModel::Line &state = model_.lines()[static_cast<std::size_t>(line)];
        parts.append(app::formatMessage(
            Msg::Status,
            {QString::number(line + 1), QString::number(model_.textLines()),
             QString::number(state.level), memo_.document()->findBlockByNumber(line).text()}));
        const QString wayBack = wayBackStatus(line);
        if (!wayBack.isEmpty()) {
            parts.append(wayBack);
        }
    }
    const int limit = view_->look().deepestLevel;
    if (limit != DrawingLook::kEveryLevel) {
        parts.append(app::formatMessage(
            Msg::StatusLevelLimit,
            {QString::number(limit), QString::number(model_.segmentsUpToLevel(limit))}));
    }
    if (!model_.error().isEmpty()) {
        parts.append(model_.error());
    }
    if (!backHome_) {
        parts.append(app::messageText(Msg::StatusNotHome));
    }
    return parts.join(u" · "_s);
}

// On an RW line that closes a call, where the turtle returns to.
QString DrawingWindow::wayBackStatus(int line) const
{
    const std::optional<drawing::ProtocolModel::WayBack> way = model_.wayBack(line);
    if (!way) {
        return {};
    }
    const QString from = QString::number(way->fromLevel);
    const QString to = QString::number(way->toLevel);
    return way->goesOnAt < 0 ? app::formatMessage(Msg::StatusWayBackToEnd, {from, to})
                             : app::formatMessage(Msg::StatusWayBack,
                                                  {from, to, QString::number(way->goesOnAt + 1)});
}

void DrawingWindow::moveCaretTo(int line)
{
    const QTextBlock block = memo_.document()->findBlockByNumber(std::max(line, 0));
    if (block.isValid()) {
        movingCaret_ = true;
        memo_.setTextCursor(QTextCursor(block));
        movingCaret_ = false;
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
    moveCaretTo(shownLine() - 1);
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

void DrawingWindow::stepInto()
{
    step(&drawing::CallTree::stepInto);
}

void DrawingWindow::stepOver()
{
    step(&drawing::CallTree::stepOver);
}

void DrawingWindow::stepOut()
{
    step(&drawing::CallTree::stepOut);
}

// From the line the drawing shows (the last one after the end).
void DrawingWindow::step(int (drawing::CallTree::*step)(int line) const)
{
    player_.stop();
    moveCaretTo((model_.callTree().*step)(std::min(shownLine(), lastLine())));
}

// While playing pauses at a level (0 for none): where the next call of that level begins.
int DrawingWindow::pauseAfter(int line) const
{
    const int level = pauseLevel_->value();
    return level > 0 ? model_.callTree().nextEntry(level, line + 1) : -1;
}

void DrawingWindow::toggleCalls()
{
    callsColumn_->setVisible(callsColumn_->isHidden());
    callsButton_->setChecked(!callsColumn_->isHidden());
    lookChanged();
}

void DrawingWindow::toggleCounts()
{
    if (modelStale_) {
        readText();
    }
    counts_->setVisible(counts_->isHidden());
    countsButton_->setChecked(!counts_->isHidden());
    if (!counts_->isHidden()) {
        counts_->showCounts(model_, memo_.Lines().textLength());
    }
}

// From level 1 to the deepest, at the speed in levels a second; again, it stops.
void DrawingWindow::togglePlayingLevels()
{
    if (levelPlayer_.isPlaying()) {
        levelPlayer_.stop();
        return;
    }
    showLevel(1);
    levelPlayer_.play(1, levelLimit_->maximum());
    levelsButton_->setChecked(levelPlayer_.isPlaying());
}

// A limit the user sets stops the levels playing.
void DrawingWindow::levelLimitChanged()
{
    if (!showingLevel_) {
        levelPlayer_.stop();
    }
    lookChanged();
}

void DrawingWindow::showLevel(int level)
{
    showingLevel_ = true;
    levelLimit_->setValue(level);
    showingLevel_ = false;
}

void DrawingWindow::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void DrawingWindow::leaveFullScreenOrClose()
{
    if (isFullScreen()) {
        toggleFullScreen();
    } else {
        close();
    }
}

// While the protocol plays, the caret is the player's: what the user writes into the text
// area would land on the line the player is at, so the first key that writes stops the
// playing and does nothing else. A key or click that moves the caret moves the playing
// there. In the speed field, the window's keys are the window's.
bool DrawingWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool spinBox = qobject_cast<QSpinBox *>(watched) != nullptr;
    if (spinBox && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (windowKeys_.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (!spinBox && player_.isPlaying()) {
        if (writesText(*event)) {
            Application->dispatch([this] { player_.stop(); });
            return true;
        }
        // Its entries write where the caret is when one is chosen.
        if (event->type() == QEvent::ContextMenu) {
            Application->dispatch([this] { player_.stop(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawingWindow::savePicture()
{
    saveAs(Msg::SavePicture, PictureFile::filters(), PictureFile::all().front().suffix.toString());
}

void DrawingWindow::saveWorksheet()
{
    saveAs(Msg::SaveWorksheet, PictureFile::worksheetFilters(), u"pdf"_s);
}

// The picture in the format of the chosen filter, or else the one that the file's name ends
// with.
void DrawingWindow::saveAs(Msg title, const QString &filters, const QString &suffix)
{
    player_.stop();
    levelPlayer_.stop();
    QString filter;
    const QString path =
        files_.askForName(this, app::plainCaption(title), filters, suffix, &filter);
    if (path.isEmpty()) {
        return;
    }
    if (modelStale_) {
        readText();
    }
    const QString text = memo_.toPlainText();
    const PictureContent content{model_, text, view_->look()};
    ProtocolFiles::write(path, PictureFile::of(path, filter).bytes(content));
}

// The drawing as the window shows it, fitted to the page, and the protocol on the pages after
// it unless the user chose to go without.
void DrawingWindow::print()
{
    player_.stop();
    levelPlayer_.stop();
    if (modelStale_) {
        readText();
    }
    const PaperContent content{model_, view_->look(), shownLine(), status(), memo_.toPlainText()};
    QPrinter printer;
    printer.setResolution(PaperPages::kResolution);
    const double margin = PaperPages::kMargin;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    printer.setDocName(app::messageText(Msg::DrawingTitle));
    QPrintDialog dialog(&printer, this);
    // The choice to leave the protocol out, among the dialog's options.
    auto *options = new QWidget(&dialog);
    options->setWindowTitle(app::plainCaption(Msg::ProtocolHeading));
    auto *withoutProtocol = new QCheckBox(app::messageText(Msg::WithoutProtocol), options);
    withoutProtocol->setObjectName(u"withoutProtocol"_s);
    withoutProtocol->setAccessibleName(app::plainCaption(Msg::WithoutProtocol));
    withoutProtocol->setToolTip(app::messageText(Msg::WithoutProtocolTip));
    withoutProtocol->setAccessibleDescription(withoutProtocol->toolTip());
    auto *column = new QVBoxLayout(options);
    column->addWidget(withoutProtocol);
    column->addStretch();
    dialog.setOptionTabs({options});
    dialog.setMinMax(
        1, PaperPages(printer, content, PaperPages::FirstPage::Drawing, true).pageCount());
    if (Application->execModal(dialog) != QDialog::Accepted) {
        return;
    }
    const bool withProtocol = !withoutProtocol->isChecked();
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int first = range ? printer.fromPage() : 1;
    const int last = range ? printer.toPage() : std::numeric_limits<int>::max();
    if (!printer.outputFileName().isEmpty()) {
        // Printed to a file: made in memory and saved as every other file, so that a full disk
        // or a name that is no regular file leaves the old file as it was, and says why.
        PdfDocument document(printer.pageLayout(), printer.docName());
        PaperPages(document.device(), content, PaperPages::FirstPage::Drawing, withProtocol)
            .paint(first, last);
        ProtocolFiles::write(printer.outputFileName(), document.bytes());
        return;
    }
    const PaperPages pages(printer, content, PaperPages::FirstPage::Drawing, withProtocol);
    if (!pages.paint(first, last)) {
        throw runtime::Exception(app::formatMessage(Msg::PrintFailed, {printer.printerName()}));
    }
}

void DrawingWindow::saveProtocol()
{
    player_.stop();
    files_.saveProtocol(this, memo_.toPlainText());
}

} // namespace app
