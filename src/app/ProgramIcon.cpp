// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramIcon.h"

#include "widgets/PngResource.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// A PNG's size from its header, without decoding it.
int sideOf(const QString &path)
{
    QImageReader reader(path, "png");
    // The reader tries PNG alone, whatever the name or content suggests. A file it cannot read has
    // an invalid size, whose width of -1 makes the constructor leave it out.
    reader.setAutoDetectImageFormat(false);
    return reader.size().width();
}

} // namespace

ProgramIcon::ProgramIcon()
{
    QStringList paths{u":/MAINICON"_s};
    for (const QFileInfo &size : QDir(u":/icons"_s).entryInfoList(QDir::Files)) {
        paths.append(size.filePath());
    }
    for (const QString &path : paths) {
        if (const int side = sideOf(path); side > 0) {
            // The first file of a width is kept, as emplace() does not replace: MAINICON, listed
            // first, goes before a file of the same width in the icons directory.
            files_.emplace(side, path);
        }
    }
}

// The smallest file that holds the longer side, or else the largest there is: of 16, 32 and 256, a
// size of 20 by 24 takes 32, and 300 takes 256. There must be at least one file, which pixmap()
// checks first.
const std::pair<const int, QString> &ProgramIcon::fileFor(const QSize &size) const
{
    const auto holding = files_.lower_bound(std::max(size.width(), size.height()));
    return holding != files_.end() ? *holding : *files_.rbegin();
}

QPixmap ProgramIcon::pixmap(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (files_.empty() || size.isEmpty()) {
        return {};
    }
    const auto &[side, path] = fileFor(size);
    // Each file is decoded when first asked for and then kept under its side; scaled pictures are
    // made anew on each call.
    auto known = decoded_.find(side);
    if (known == decoded_.end()) {
        known = decoded_.emplace(side, pngResource(path)).first;
    }
    const QPixmap &picture = known->second;
    return side == std::max(size.width(), size.height())
               ? picture
               : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ProgramIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    // The picture is asked for in device pixels: 16 by 16 at a ratio of 2 takes 32 by 32, and
    // setting the ratio on it makes it cover 16 by 16 again.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QSize ProgramIcon::actualSize(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (files_.empty()) {
        return {};
    }
    // A square within the size asked for, and no larger than the largest file: 24 by 40 gives 24
    // by 24.
    const int side = std::min({size.width(), size.height(), files_.rbegin()->first});
    return {side, side};
}

QList<QSize> ProgramIcon::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    QList<QSize> sizes;
    for (const auto &[side, path] : files_) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

QString ProgramIcon::key() const
{
    return u"ProgramIcon"_s;
}

} // namespace app
