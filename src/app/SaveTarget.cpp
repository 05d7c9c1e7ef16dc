// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveTarget.h"

#include "runtime/Exception.h"
#include "runtime/FileDescriptor.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace app {

using app::Msg;

namespace {

// The hidden name of a replacement of this process while it takes the place of the old
// file: ".baumprotokoll-PID.tmp".
constexpr char kTemporaryPrefix[] = ".baumprotokoll-";
constexpr char kTemporarySuffix[] = ".tmp";

// A file descriptor that is closed when it goes; release() hands it over.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return descriptor_; }
    // Closes it, with the error that closing reports (0 for none).
    int close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_;
};

// Every byte from the start of a file just opened, or the error that stopped the writing
// (0 for none): a file system that takes fewer bytes without an error is full.
int writeAll(int file, const QByteArray &bytes)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    errno = 0;
    if (runtime::writeAll(file, bytes.constData(), size) == size) {
        return 0;
    }
    return errno != 0 && errno != EINTR ? errno : ENOSPC;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.first(slash);
}

Msg reasonOf(int error, bool inFolder)
{
    switch (error) {
    case ENOSPC:
        return Msg::DiskFull;
    case EDQUOT:
        return Msg::QuotaExceeded;
    case EFBIG:
        return Msg::FileTooLarge;
    case EROFS:
        return Msg::ReadOnlyMedium;
    case EACCES:
    case EPERM:
        return inFolder ? Msg::NoRightToFolder : Msg::NoRightToFile;
    case ENOENT:
        return inFolder ? Msg::NoFolder : Msg::FileGone;
    case ENOTDIR:
        return Msg::NotAFolder;
    case ENAMETOOLONG:
        return Msg::NameTooLong;
    case ELOOP:
        return Msg::LinkLoop;
    case EISDIR:
        return Msg::IsFolder;
    case EEXIST:
        return Msg::NameTaken;
    default:
        return Msg::SystemError;
    }
}

Msg kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return Msg::IsFolder;
    }
    if (S_ISFIFO(mode)) {
        return Msg::IsPipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Msg::IsDevice;
    }
    return Msg::IsNoRegularFile;
}

bool isMemberOf(gid_t group)
{
    if (::getegid() == group || ::geteuid() == 0) {
        return true;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether `pid` names no process: a replacement that such a process left is a leftover.
bool hasEnded(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

SaveTarget::SaveTarget(const QString &path) : named_(path), file_(QFile::encodeName(path))
{
    examine();
}

void SaveTarget::examine()
{
    folder_ = folderOf(file_);
    struct stat link = {};
    if (::lstat(file_.constData(), &link) != 0) {
        if (errno != ENOENT) {
            fail(Msg::SaveFailed, errno, true);
        }
        return; // a new name: whether its folder takes it shows when it is written
    }
    if (S_ISLNK(link.st_mode)) {
        char *target = ::realpath(file_.constData(), nullptr);
        if (target == nullptr) {
            if (errno == ENOENT) {
                refuse(Msg::LinkToNothing);
            }
            fail(Msg::SaveFailed, errno, true);
        }
        file_ = target;
        std::free(target);
        folder_ = folderOf(file_);
    }
    if (::stat(file_.constData(), &status_) != 0) {
        fail(Msg::SaveFailed, errno, false);
    }
    if (!S_ISREG(status_.st_mode)) {
        refuse(kindOf(status_.st_mode));
    }
    exists_ = true;
    if (::faccessat(AT_FDCWD, file_.constData(), W_OK, AT_EACCESS) != 0) {
        fail(Msg::KeptAsItWas, errno, false);
    }
    inPlace_ = status_.st_nlink > 1 || status_.st_uid != ::geteuid() ||
               !keepsItsGroupWhenReplaced() ||
               ::faccessat(AT_FDCWD, folder_.constData(), W_OK | X_OK, AT_EACCESS) != 0;
}

// A new file takes the folder's group in a folder marked so (set-group-ID), else the user's;
// the user may give it any group that the user belongs to.
bool SaveTarget::keepsItsGroupWhenReplaced() const
{
    struct stat folder = {};
    if (::stat(folder_.constData(), &folder) != 0) {
        return false;
    }
    const gid_t newGroup = (folder.st_mode & S_ISGID) != 0 ? folder.st_gid : ::getegid();
    return status_.st_gid == newGroup || isMemberOf(status_.st_gid);
}

QByteArray SaveTarget::temporaryName() const
{
    QByteArray name = folder_;
    if (!name.endsWith('/')) {
        name += '/';
    }
    name += kTemporaryPrefix + QByteArray::number(::getpid()) + kTemporarySuffix;
    // A file that the user named so is never taken for a replacement of its own.
    return name == file_ ? name + '~' : name;
}

void SaveTarget::write(const QByteArray &bytes) const
{
    if (inPlace_) {
        overwrite(bytes);
    } else {
        replace(bytes);
    }
}

void SaveTarget::replace(const QByteArray &bytes) const
{
    const Msg failed = exists_ ? Msg::KeptAsItWas : Msg::SaveFailed;
    removeLeftovers();
    // Until it is whole, nobody but the user may read the replacement of an existing file.
    const mode_t mode = exists_ ? 0600 : 0666;
    bool named = false;
    int descriptor = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without nameless files: the replacement is named from the start.
        named = true;
        ::unlink(temporaryName().constData());
        descriptor =
            ::open(temporaryName().constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    }
    if (descriptor < 0) {
        fail(failed, errno, true);
    }
    Descriptor file(descriptor);
    const auto discard = [&](int error) {
        if (named) {
            ::unlink(temporaryName().constData());
        }
        fail(failed, error, true);
    };
    if (const int error = writeAll(file.get(), bytes)) {
        discard(error);
    }
    if (exists_ && (::fchmod(file.get(), status_.st_mode & 0777) != 0 ||
                    ::fchown(file.get(), static_cast<uid_t>(-1), status_.st_gid) != 0)) {
        discard(errno);
    }
    if (::fsync(file.get()) != 0) {
        discard(errno);
    }
    giveName(file.get(), named);
    if (const int error = file.close()) {
        fail(failed, error, true);
    }
    // The new name lasts once the folder is on the disk; the file is whole either way.
    const Descriptor folder(::open(folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
}

// A new name is taken in one step, where nothing may be yet; an old file is replaced
// through the temporary name, since a nameless file cannot take the place of another.
void SaveTarget::giveName(int file, bool named) const
{
    const Msg failed = exists_ ? Msg::KeptAsItWas : Msg::SaveFailed;
    const QByteArray temporary = temporaryName();
    if (!named) {
        const QByteArray nameless = "/proc/self/fd/" + QByteArray::number(file);
        const QByteArray &link = exists_ ? temporary : file_;
        if (exists_) {
            ::unlink(temporary.constData());
        }
        if (::linkat(AT_FDCWD, nameless.constData(), AT_FDCWD, link.constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            fail(failed, errno, true);
        }
        if (!exists_) {
            return;
        }
    }
    if (::rename(temporary.constData(), file_.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(failed, error, true);
    }
}

// What a save of this program left in the folder when it was ended between naming its
// replacement and replacing the old file: a temporary name of a process that is gone, on a
// file of the user's own.
void SaveTarget::removeLeftovers() const
{
    DIR *folder = ::opendir(folder_.constData());
    if (folder == nullptr) {
        return;
    }
    const QByteArray prefix(kTemporaryPrefix);
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(kTemporarySuffix) ||
            name.size() <= prefix.size() + qsizetype(qstrlen(kTemporarySuffix))) {
            continue;
        }
        bool isNumber = false;
        const QByteArray digits =
            name.sliced(prefix.size(), name.size() - prefix.size() - qstrlen(kTemporarySuffix));
        const auto pid = static_cast<pid_t>(digits.toInt(&isNumber));
        struct stat status = {};
        if (isNumber && pid > 0 && digits == QByteArray::number(pid) &&
            (pid == ::getpid() || hasEnded(pid)) &&
            ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

void SaveTarget::overwrite(const QByteArray &bytes) const
{
    // Not blocking: should a pipe have taken the file's place meanwhile, it is not waited for.
    Descriptor file(::open(file_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        fail(Msg::KeptAsItWas, errno, false);
    }
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0) {
        fail(Msg::KeptAsItWas, errno, false);
    }
    if (status.st_dev != status_.st_dev || status.st_ino != status_.st_ino) {
        refuse(Msg::NameTaken);
    }
    // The system cuts a write at the file-size limit (ulimit -f) and reserves space beyond it
    // all the same: whether the file fits is known before anything changes.
    const auto size = static_cast<off_t>(bytes.size());
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(size) > limit.rlim_cur) {
        fail(Msg::KeptAsItWas, EFBIG, false);
    }
    // Where the file system cannot reserve space, a full disk shows only while writing.
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        fail(Msg::KeptAsItWas, errno, false);
    }
    if (const int error = writeAll(file.get(), bytes)) {
        fail(Msg::PartlyOverwritten, error, false);
    }
    if (::ftruncate(file.get(), size) != 0 || ::fsync(file.get()) != 0) {
        fail(Msg::PartlyOverwritten, errno, false);
    }
    if (const int error = file.close()) {
        fail(Msg::PartlyOverwritten, error, false);
    }
}

void SaveTarget::fail(Msg message, int error, bool inFolder) const
{
    const Msg reason = reasonOf(error, inFolder);
    QString text = app::messageText(reason);
    if (reason == Msg::SystemError) {
        const char *name = ::strerrorname_np(error);
        text = app::formatMessage(Msg::SystemError, {name != nullptr ? QString::fromLatin1(name)
                                                                     : QString::number(error)});
    }
    throw runtime::Exception(app::formatMessage(message, {named_, text}));
}

void SaveTarget::refuse(Msg reason) const
{
    throw runtime::Exception(
        app::formatMessage(Msg::SaveFailed, {named_, app::messageText(reason)}));
}

} // namespace app
