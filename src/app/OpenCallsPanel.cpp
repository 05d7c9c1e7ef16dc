// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenCallsPanel.h"

#include "app/AppMessages.h"
#include "app/DrawingPainter.h"

#include "widgets/TApplication.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace app {

// Shows the open calls in a list and reports two things: the call to mark in the drawing and the
// line to go to. Hovering, selecting and changes of the rows all end in updateMark(), which
// settles on one call and signals only when it differs from markedCall_. Clicking or activating a
// row goes through choose() instead. The list's slots run through dispatched().
OpenCallsPanel::OpenCallsPanel(QWidget *parent) : QWidget(parent), list_(new QListView)
{
    auto *heading = new QLabel(messageText(Msg::OpenCalls));
    list_->setModel(&calls_);
    list_->setAccessibleName(messageText(Msg::OpenCalls));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, `entered` would come only while a mouse button is held down.
    list_->setMouseTracking(true);
    // Mouse events of a scroll area go to its viewport, so the Leave event is caught there and not
    // on the list.
    list_->viewport()->installEventFilter(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(heading);
    column->addWidget(list_, 1);

    connect(list_, &QListView::entered, this, dispatched(this, &OpenCallsPanel::hover));
    connect(list_, &QListView::clicked, this, dispatched(this, &OpenCallsPanel::choose));
    connect(list_, &QListView::activated, this, dispatched(this, &OpenCallsPanel::choose));
    // setModel() gives the list its selection model, so this connection has to come after it;
    // another setModel() would lose it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            dispatched(this, &OpenCallsPanel::updateMark));
    calls_.setInnermostBackground(DrawingPainter::colourOf(DrawingPainter::Mark::Call, palette()));
}

QSize OpenCallsPanel::sizeHint() const
{
    // A sample row with a two-digit level and four-digit lines sets the preferred width; the
    // numbers mean nothing else.
    const QString deepRow =
        formatMessage(Msg::OpenCall, {u"10"_s, u"VW 12,345"_s, u"1234"_s, u"5678"_s});
    const int margins = 4 * list_->frameWidth() + 2 * fontMetrics().averageCharWidth();
    return {list_->fontMetrics().horizontalAdvance(deepRow) + margins,
            QWidget::sizeHint().height()};
}

void OpenCallsPanel::showOpenAt(const drawing::ProtocolModel &model, int line,
                                const OpenCallsModel::LineText &lineText)
{
    calls_.showOpenAt(model, line, lineText);
    // The same row may now stand for another call, or be gone, without the mouse or the selection
    // having moved.
    updateMark();
}

void OpenCallsPanel::clear()
{
    calls_.clear();
    updateMark();
}

void OpenCallsPanel::hover(const QModelIndex &index)
{
    hoveredRow_ = index.isValid() ? index.row() : -1;
    updateMark();
}

void OpenCallsPanel::choose(const QModelIndex &index)
{
    if (index.isValid()) {
        // Goes to the call's first line, counted from zero, one less than the row's text shows.
        emit lineChosen(calls_.of(index.row()).first);
    }
}

// The row under the mouse, else the selected one.
void OpenCallsPanel::updateMark()
{
    // The mouse may rest on a row that has just gone: row 4 of five is dropped when three remain,
    // and the selection counts again.
    if (hoveredRow_ >= calls_.rowCount()) {
        hoveredRow_ = -1;
    }
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    const int row = hoveredRow_ >= 0 ? hoveredRow_ : selected.isEmpty() ? -1 : selected[0].row();
    const int call = row >= 0 ? calls_.callOf(row) : -1;
    // -1 stands for no call and is signalled too, so that a mark can be taken away.
    if (call != markedCall_) {
        markedCall_ = call;
        emit markedCallChanged(call);
    }
}

// The mouse leaving the rows leaves the selected call marked.
bool OpenCallsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport() && event->type() == QEvent::Leave) {
        // The list has no `entered` for leaving a row, so an invalid index resets hoveredRow_ to
        // -1.
        Application->dispatch([this] { hover({}); });
    }
    // The event is only watched; the viewport still gets it.
    return QWidget::eventFilter(watched, event);
}

void OpenCallsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        // The model stores a finished colour, so it has to be worked out again from the new
        // palette.
        calls_.setInnermostBackground(
            DrawingPainter::colourOf(DrawingPainter::Mark::Call, palette()));
    }
    QWidget::changeEvent(event);
}

} // namespace app
