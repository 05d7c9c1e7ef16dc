// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/OpenCallsModel.h"

#include <QWidget>

class QListView;

namespace app {

// "Aufrufe": the calls of the recursion open on the caret's line, as a debugger shows its
// calls, the trunk first, the innermost highlighted. The row under the mouse, or else the
// one selected, is the marked call, which the drawing shows with its subtree; a click or
// Return on a row chooses the call's VW line. For screen readers a list, one item a call.
class OpenCallsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit OpenCallsPanel(QWidget *parent = nullptr);

    void showOpenAt(const drawing::ProtocolModel &model, int line,
                    const OpenCallsModel::LineText &lineText);
    void clear();

    // As wide as a row of a deep call, so that the drawing keeps the rest.
    QSize sizeHint() const override;

    const OpenCallsModel &calls() const { return calls_; }
    QListView &list() { return *list_; }
    // The marked call, an index into the model's calls, or -1.
    int markedCall() const { return markedCall_; }

signals:
    void markedCallChanged(int call);
    // A row was clicked or taken with Return: the caret goes to `line`, the call's VW line.
    void lineChosen(int line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void hover(const QModelIndex &index);
    void choose(const QModelIndex &index);
    void updateMark();

    OpenCallsModel calls_;
    QListView *list_;
    int hoveredRow_ = -1;
    int markedCall_ = -1;
};

} // namespace app
