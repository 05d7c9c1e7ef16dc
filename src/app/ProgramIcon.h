// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>

namespace app {

// The program's icon: MAINICON at 32 pixels, and beside it every other size among the
// resources. Only the sizes are read at first; each picture is decoded the first time a size
// is asked for, and kept for every window that asks again.
class ProgramIcon : public QIconEngine
{
public:
    ProgramIcon();

    QIcon icon() const { return QIcon(clone()); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override { return new ProgramIcon(*this); }
    QString key() const override;

private:
    // The file of the smallest size that holds `size`, or of the largest.
    const std::pair<const int, QString> &fileFor(const QSize &size) const;

    std::map<int, QString> files_; // by the side of their square
    std::map<int, QPixmap> decoded_;
};

} // namespace app
