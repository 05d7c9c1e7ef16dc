// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenCallsModel.h"

#include "app/AppMessages.h"

#include "drawing/ProtocolModel.h"

#include <QFont>

#include <iterator>

namespace app {

// Keeps a list of open calls in step with a line, changing as few rows as it can. showOpenAt()
// asks the call tree which calls are open, keeps the leading rows that agree and passes the rest
// to replaceFrom(), which tells the views. Rows are matched by call index alone and keep their old
// text, so clear() has to run before the protocol model changes.
void OpenCallsModel::showOpenAt(const drawing::ProtocolModel &model, int line,
                                const LineText &lineText)
{
    const drawing::CallTree &tree = model.callTree();
    // Lines count from zero, so a line equal to the number of lines is already past the end.
    const bool afterEnd = line >= static_cast<int>(model.lines().size());
    const std::vector<int> open = afterEnd ? std::vector<int>() : tree.openIndicesAt(line);
    std::size_t kept = 0;
    // Rows for calls 0, 2, 5 and open calls 0, 2, 7 give kept = 2: the first two rows stay, the
    // third is replaced.
    while (kept < open.size() && kept < rows_.size() && rows_[kept].call == open[kept]) {
        ++kept;
    }
    std::vector<Row> rows;
    for (std::size_t i = kept; i < open.size(); ++i) {
        const drawing::CallTree::Call &call = tree.calls()[static_cast<std::size_t>(open[i])];
        const QString level = QString::number(call.level);
        // The user reads line numbers from one, the tree counts from zero.
        const QString first = QString::number(call.first + 1);
        const QString text =
            call.isClosed()
                ? formatMessage(Msg::OpenCall, {level, lineText(call.first), first,
                                                QString::number(call.last + 1)})
                : formatMessage(Msg::UnclosedCall, {level, lineText(call.first), first});
        rows.push_back({open[i], call, text});
    }
    // With the same calls open no signal goes out, and the views are left alone.
    if (kept < rows_.size() || !rows.empty()) {
        replaceFrom(kept, std::move(rows));
    }
}

void OpenCallsModel::clear()
{
    replaceFrom(0, {});
}

// Removes the rows from `kept` on and appends `rows`; the innermost row changes its look.
void OpenCallsModel::replaceFrom(std::size_t kept, std::vector<Row> rows)
{
    // rows_ may change only between the begin and end calls, and these take no empty range, hence
    // both checks. Five rows with kept = 2 remove rows 2 to 4; two new ones then go in as rows 2
    // and 3.
    const int first = static_cast<int>(kept);
    if (kept < rows_.size()) {
        beginRemoveRows({}, first, static_cast<int>(rows_.size()) - 1);
        rows_.resize(kept);
        endRemoveRows();
    }
    if (!rows.empty()) {
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
        endInsertRows();
    }
    // The last kept row may have become the innermost or ceased to be it, though its own contents
    // are the same. With nothing kept there is no such row.
    if (first > 0) {
        emit dataChanged(index(first - 1), index(first - 1));
    }
}

void OpenCallsModel::setInnermostBackground(const QColor &colour)
{
    innermostBackground_ = colour;
    if (!rows_.empty()) {
        emit dataChanged(index(rowCount() - 1), index(rowCount() - 1));
    }
}

int OpenCallsModel::rowCount(const QModelIndex &parent) const
{
    // A list's rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant OpenCallsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const bool innermost = index.row() == rowCount() - 1;
    switch (role) {
    case Qt::DisplayRole:
        return rows_[static_cast<std::size_t>(index.row())].text;
    case Qt::AccessibleDescriptionRole:
        return innermost ? messageText(Msg::InnermostCall) : QString();
    case Qt::FontRole:
        if (innermost) {
            // Only the weight is set; the delegate takes family and size from the view's font.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        // Until a valid colour was set, the row keeps the view's usual background.
        return innermost && innermostBackground_.isValid() ? QVariant(innermostBackground_)
                                                           : QVariant();
    default:
        return {};
    }
}

} // namespace app
