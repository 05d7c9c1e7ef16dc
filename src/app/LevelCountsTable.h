// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace drawing {
class ProtocolModel;
}

namespace app {

// The numbers of the protocol's growth: for each level the calls made there and the lines
// they write, the totals, and beneath them the lines of the protocol one level deeper, with
// whether the text area could hold it.
class LevelCountsTable : public QWidget
{
    Q_OBJECT

public:
    explicit LevelCountsTable(QWidget *parent = nullptr);

    // The counts of `model`, read from a text of `textLength` characters (each line end
    // counting as CR LF).
    void showCounts(const drawing::ProtocolModel &model, qsizetype textLength);

    const QTableWidget &table() const { return *table_; }
    QString deeperText() const;

private:
    void setRow(int row, const QString &level, int calls, int lines);

    QTableWidget *table_;
    QLabel *deeper_;
};

} // namespace app
