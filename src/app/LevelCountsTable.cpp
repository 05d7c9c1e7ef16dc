// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LevelCountsTable.h"

#include "app/AppMessages.h"

#include "widgets/TMemoStrings.h"

#include "drawing/LevelCounts.h"
#include "drawing/ProtocolModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {

// Turns a protocol model into a read-only table and a sentence beneath it. The constructor builds
// the header and the label once; showCounts() then counts the model anew, fills the rows through
// setRow() and compares the text's length with what the text area holds. Nothing of the model is
// kept, so showCounts() has to be called again after the protocol changes.
LevelCountsTable::LevelCountsTable(QWidget *parent)
    : QWidget(parent), table_(new QTableWidget(0, 3)), deeper_(new QLabel)
{
    table_->setAccessibleName(messageText(Msg::CountsName));
    table_->setHorizontalHeaderLabels({messageText(Msg::CountsLevel), messageText(Msg::CountsCalls),
                                       messageText(Msg::CountsLines)});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    deeper_->setObjectName(QStringLiteral("deeper"));
    deeper_->setWordWrap(true);
    deeper_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(table_, 1);
    column->addWidget(deeper_);
}

void LevelCountsTable::showCounts(const drawing::ProtocolModel &model, qsizetype textLength)
{
    const drawing::LevelCounts counts(model);
    const std::vector<drawing::LevelCounts::Level> &levels = counts.levels();
    // One row more than there are levels, for the totals: three levels give four rows, and `row`
    // leaves the loop as 3, the last one.
    table_->setRowCount(static_cast<int>(levels.size()) + 1);
    int row = 0;
    for (const drawing::LevelCounts::Level &level : levels) {
        setRow(row++,
               level.level == 0 ? messageText(Msg::CountsOutside) : QString::number(level.level),
               level.calls, level.lines);
    }
    setRow(row, messageText(Msg::CountsTotal), counts.calls(), counts.lines());

    const drawing::LevelCounts::Characters added = counts.deeperCharacters();
    // The added characters are known only as a range. With room for 100 more, at most 90 fit, at
    // least 110 do not, and 80 to 120 leave it open. Filling the capacity exactly still fits.
    const Msg fits = textLength + added.most <= TMemoStrings::kCapacity    ? Msg::DeeperFits
                     : textLength + added.fewest > TMemoStrings::kCapacity ? Msg::DeeperDoesNotFit
                                                                           : Msg::DeeperMayNotFit;
    deeper_->setText(
        formatMessage(Msg::DeeperLines, {QString::number(model.callTree().deepestLevel() + 1),
                                         QString::number(counts.deeperLines())}) +
        u' ' + messageText(fits));
}

QString LevelCountsTable::deeperText() const
{
    return deeper_->text();
}

void LevelCountsTable::setRow(int row, const QString &level, int calls, int lines)
{
    const QString texts[] = {level, QString::number(calls), QString::number(lines)};
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item and deletes the one it replaces, so rows that outlive a
        // setRowCount() are simply written over.
        table_->setItem(row, column, item);
    }
}

} // namespace app
