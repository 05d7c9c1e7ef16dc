// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/CallTree.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>

#include <functional>
#include <vector>

namespace drawing {
class ProtocolModel;
}

namespace app {

// The calls of the recursion open on a line, one row each, the trunk first and the innermost
// last, as "Ebene 3 · VW 7,5 · Zeilen 12–34": the level, the VW line's command as the text
// writes it, the lines from the VW line to its matching RW line. The innermost is bold, on
// the colour of the band of the caret's call. A step of the caret changes only the rows that
// differ, so that a row the user points at or chose stays while its call is open.
class OpenCallsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The text of a line of the protocol.
    using LineText = std::function<QString(int line)>;

    using QAbstractListModel::QAbstractListModel;

    // The calls of `model` open on `line`; none on a line after the last. The rows of calls
    // still open stay as they are.
    void showOpenAt(const drawing::ProtocolModel &model, int line, const LineText &lineText);
    // No rows: before the model they came from changes.
    void clear();
    void setInnermostBackground(const QColor &colour);

    // The call of `row`, an index into the model's calls.
    int callOf(int row) const { return rows_[static_cast<std::size_t>(row)].call; }
    const drawing::CallTree::Call &of(int row) const
    {
        return rows_[static_cast<std::size_t>(row)].data;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row
    {
        int call;
        drawing::CallTree::Call data;
        QString text;
    };
    void replaceFrom(std::size_t kept, std::vector<Row> rows);

    std::vector<Row> rows_;
    QColor innermostBackground_;
};

} // namespace app
