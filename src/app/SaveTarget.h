// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppMessages.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace app {

// The file that the user named for saving, examined, and its writing: whole, or not at all.
//
// A new name, or a file of the user's own with no other name in a folder that the user may
// write, is replaced: the bytes go into a nameless file in the same folder, every write and
// the sync checked, which then takes the name in one step, so the old file stays as it was
// until the new one is whole. A file that would lose something by being replaced (a second
// hard link, another owner or a group that a new file cannot have, or a folder that the user
// cannot write) is written in place instead, after its new size is reserved on the disk, so
// that a full disk leaves it as it was. A symbolic link is followed to the file it names,
// which is written; a name that is no regular file (a folder, a pipe, a device, a socket, a
// link to nothing) is refused. Every refusal and failure raises runtime::Exception with a
// message that names the file and the reason.
class SaveTarget
{
public:
    explicit SaveTarget(const QString &path);

    void write(const QByteArray &bytes) const;

    // Whether the file is written in place rather than replaced.
    bool inPlace() const { return inPlace_; }

    // Where a replacement gets its name, if the folder cannot take a nameless file, or while
    // it takes the place of the old file. Should the program be ended in that instant, the
    // next save into the same folder removes what was left.
    QByteArray temporaryName() const;

private:
    [[noreturn]] void fail(app::Msg message, int error, bool inFolder) const;
    [[noreturn]] void refuse(app::Msg reason) const;
    void examine();
    bool keepsItsGroupWhenReplaced() const;
    void replace(const QByteArray &bytes) const;
    void overwrite(const QByteArray &bytes) const;
    void giveName(int file, bool named) const;
    void removeLeftovers() const;

    QString named_;   // as the user named it, for the messages
    QByteArray file_; // the file to write, after symbolic links
    QByteArray folder_;
    bool exists_ = false;
    bool inPlace_ = false;
    struct stat status_ = {};
};

} // namespace app
