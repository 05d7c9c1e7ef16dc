// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving from the drawing window, through its buttons and the file dialog, with real key and
// mouse events: what is written, where, and what is refused, replaced or kept.
#include "common/FileDialogAnswer.h"
#include "common/WidgetTest.h"

#include "app/DrawingWindow.h"
#include "app/DrawingWindowOpener.h"
#include "app/U_io.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using app::DrawingWindow;
using app::DrawingWindowOpener;

namespace {

const QString kSavePicture = u"Bild speichern…"_s;
const QString kSaveProtocol = u"Protokoll speichern…"_s;
const QByteArray kOriginal = "ORIGINAL\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
             qPrintable(path));
}

// Every entry of `folder`, hidden ones too.
QStringList entriesOf(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The user nobody, whom the tests become where they run as root, who may write everywhere.
constexpr uid_t kNobody = 65534;

// While it lives, a test that runs as root runs as nobody, a user without root's rights.
class WithoutRoot
{
public:
    WithoutRoot()
    {
        if (::geteuid() == 0) {
            switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        }
    }
    ~WithoutRoot()
    {
        if (switched_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) {
            qFatal("cannot become root again");
        }
    }
    WithoutRoot(const WithoutRoot &) = delete;
    WithoutRoot &operator=(const WithoutRoot &) = delete;

private:
    bool switched_ = false;
};

// A folder of the test's own that anybody may enter (nobody too).
class Folder
{
public:
    Folder() { QFile::setPermissions(folder_.path(), QFile::Permissions(0x7777)); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

// The file-size limit (ulimit -f), while it lives; a write beyond it then fails, as the
// program has it, instead of ending the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_ = {};
};

enum class Kind
{
    Svg,
    Png,
    Text
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class SavingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void savesUnderTheTypedName_data();
    void savesUnderTheTypedName();
    void asksBeforeReplacing();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void replacesOrWritesInPlace_data();
    void replacesOrWritesInPlace();
    void keepsTheOldFileOnAFullDisk_data();
    void keepsTheOldFileOnAFullDisk();
    void removesWhatAnEndedSaveLeft();
    void closesTheMainWindowAfterTheDialog();
    void showsGermanTextsAndFiguresInEveryLocale();

private:
    // Writes a protocol of `depth` with the main window's button and opens the drawing.
    void draw(int depth);
    // Saves with the drawing window's button `caption`, answering the dialog with `answer`.
    AnsweredBox save(const QString &caption, const FileDialogAnswer &answer);
    QPushButton *button(const QString &text) const { return ::button(*opener_->window(), text); }

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form_;
    DrawingWindowOpener *opener_ = nullptr;
};

// The dialog opens in the home folder, where it would keep its settings; the test looks that
// nothing is written there.
void SavingTest::initTestCase()
{
    QVERIFY(home_.isValid());
    QVERIFY(QFile::setPermissions(home_.path(), QFile::Permissions(0x7755))); // nobody's too
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
}

void SavingTest::init()
{
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    opener_ = new DrawingWindowOpener(*form_, *form_->Memo1, U'.');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void SavingTest::cleanup()
{
    Form1 = nullptr;
    form_.reset();
}

// No settings, no history: the home folder stays empty.
void SavingTest::cleanupTestCase()
{
    QCOMPARE(entriesOf(home_.path()), QStringList());
}

void SavingTest::draw(int depth)
{
    const char32_t separator = Application->decimalSeparator(); // the locale's
    form_->SpinEdit1->setText(QString::number(depth));
    form_->Edit2->setText(u"0"_s + QString::fromUcs4(&separator, 1) + u"7"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow *window = opener_->window();
    QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
}

AnsweredBox SavingTest::save(const QString &caption, const FileDialogAnswer &answer)
{
    AnsweredBox box;
    answeringFileDialog(answer, [&] {
        box = answeringErrorBoxes([&] { QTest::mouseClick(button(caption), Qt::LeftButton); });
    });
    return box;
}

void SavingTest::savesUnderTheTypedName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("saved");

    const QString odd = u"ö 'q' \"d\" $HOME -x;|&.svg"_s;
    QTest::newRow("quotes, blanks, shell signs") << kSavePicture << odd << false << odd;
    // Qt's own dialog would take these for two names, "a" and "b".
    QTest::newRow("two quoted names are one")
        << kSavePicture << u"\"a\" \"b\""_s << false << u"\"a\" \"b\".svg"_s;
    QTest::newRow("a leading blank") << kSavePicture << u" baum.svg"_s << false << u" baum.svg"_s;
    QTest::newRow("a line break, pasted")
        << kSavePicture << u"zwei\nZeilen"_s << true << u"zwei\nZeilen.svg"_s;
    QTest::newRow("no suffix, a picture") << kSavePicture << u"baum"_s << false << u"baum.svg"_s;
    QTest::newRow("no suffix, the protocol")
        << kSaveProtocol << u"baum"_s << false << u"baum.txt"_s;
    QTest::newRow("a suffix of its own") << kSavePicture << u"baum.v2"_s << false << u"baum.v2"_s;
    QTest::newRow("a PNG picture") << kSavePicture << u"Baum.PNG"_s << false << u"Baum.PNG"_s;
}

void SavingTest::savesUnderTheTypedName()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, saved);
    draw(3);
    const Folder folder;
    const AnsweredBox box = save(caption, {folder.filePath(typed), paste});
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(entriesOf(folder.path()), QStringList{saved});
    const QByteArray bytes = contentsOf(folder.filePath(saved));
    if (saved.endsWith(u".txt"_s)) {
        QCOMPARE(bytes, form_->Memo1->toPlainText().toUtf8());
    } else if (saved.endsWith(u".PNG"_s)) {
        QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
    } else {
        QVERIFY2(bytes.startsWith("<?xml") && bytes.contains("<svg"), bytes.constData());
    }
}

// An existing file is replaced only when the user agrees; "No" leaves it and the dialog.
void SavingTest::asksBeforeReplacing()
{
    draw(3);
    const Folder folder;
    const QString path = folder.filePath(u"baum.svg"_s);
    writeFile(path, kOriginal);
    FileDialogAnswer answer{path, false, false};
    const AnsweredBox box = save(kSavePicture, answer);
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(*answer.asked,
             QStringList{u"'baum.svg' gibt es schon.\nSoll die Datei ersetzt werden?"_s});
    QCOMPARE(contentsOf(path), kOriginal);

    answer = {path};
    save(kSavePicture, answer);
    QCOMPARE(answer.asked->size(), 1);
    QVERIFY(contentsOf(path).contains("<svg"));
}

void SavingTest::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a named pipe") << u"fifo"_s
                                  << u"kann nicht geschrieben werden: Der Name gehört einer "
                                     u"benannten Pipe, keiner gewöhnlichen Datei."_s;
    QTest::newRow("a device") << u"device"_s
                              << u"kann nicht geschrieben werden: Der Name gehört einer "
                                 u"Gerätedatei, keiner gewöhnlichen Datei."_s;
    QTest::newRow("a link to a named pipe")
        << u"link to fifo"_s
        << u"kann nicht geschrieben werden: Der Name gehört einer benannten Pipe, keiner "
           u"gewöhnlichen Datei."_s;
    QTest::newRow("a link to a device") << u"link to device"_s
                                        << u"kann nicht geschrieben werden: Der Name gehört "
                                           u"einer Gerätedatei, keiner gewöhnlichen Datei."_s;
    QTest::newRow("a link to nothing")
        << u"link to nothing"_s
        << u"kann nicht geschrieben werden: Die symbolische Verknüpfung zeigt auf nichts."_s;
    QTest::newRow("a file without the right to write")
        << u"read-only file"_s
        << u"kann nicht geschrieben werden und bleibt, wie sie war: Es fehlt das Recht, die "
           u"Datei zu schreiben."_s;
    QTest::newRow("a folder without the right to write")
        << u"read-only folder"_s
        << u"kann nicht geschrieben werden: Es fehlt das Recht, in den Ordner zu schreiben."_s;
    QTest::newRow("a folder that is a file")
        << u"file as folder"_s
        << u"kann nicht geschrieben werden: Ein Teil des Pfads ist kein Ordner."_s;
}

// Refused with the reason, and left as it was: the program writes nothing else anywhere.
void SavingTest::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    draw(3);
    const Folder folder;
    const QString name = folder.filePath(u"baum.svg"_s);
    const QByteArray native = QFile::encodeName(name);
    QString typed = name;
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else if (kind == u"device"_s) {
        if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            QSKIP("only root may make a device node");
        }
    } else if (kind == u"link to fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"pipe"_s)).constData(), 0644), 0);
        QVERIFY(QFile::link(u"pipe"_s, name));
    } else if (kind == u"link to device"_s) {
        QVERIFY(QFile::link(u"/dev/null"_s, name));
    } else if (kind == u"link to nothing"_s) {
        QVERIFY(QFile::link(u"nichts.svg"_s, name));
    } else if (kind == u"read-only file"_s) {
        writeFile(name, kOriginal);
        QVERIFY(
            QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == u"read-only folder"_s) {
        QVERIFY(QDir().mkdir(folder.filePath(u"geschützt"_s)));
        QVERIFY(QFile::setPermissions(folder.filePath(u"geschützt"_s), QFile::Permissions(0x5555)));
        typed = folder.filePath(u"geschützt/baum.svg"_s);
    } else if (kind == u"file as folder"_s) {
        writeFile(folder.filePath(u"datei"_s), kOriginal);
        typed = folder.filePath(u"datei/baum.svg"_s);
    }
    const QStringList before = entriesOf(folder.path());
    const struct stat status = statusOf(name);
    AnsweredBox box;
    {
        const WithoutRoot asAUser;
        box = save(kSavePicture, {typed});
    }
    QCOMPARE(box.text, u"Die Datei '"_s + typed + u"' "_s + reason);
    QCOMPARE(entriesOf(folder.path()), before);
    const struct stat after = statusOf(name);
    QCOMPARE(after.st_mode, status.st_mode);
    QCOMPARE(after.st_ino, status.st_ino);
    QCOMPARE(after.st_size, status.st_size);
    QCOMPARE(statusOf(u"/dev/null"_s).st_mode & S_IFMT, mode_t{S_IFCHR});
    if (kind == u"read-only file"_s || kind == u"file as folder"_s) {
        QCOMPARE(contentsOf(kind == u"file as folder"_s ? folder.filePath(u"datei"_s) : name),
                 kOriginal);
    }
}

void SavingTest::replacesOrWritesInPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("a file of one's own") << u"own"_s << false;
    QTest::newRow("a link to a file of one's own") << u"link"_s << false;
    QTest::newRow("a file with a second hard link") << u"hard link"_s << true;
    QTest::newRow("a file of another owner") << u"other owner"_s << true;
    QTest::newRow("a file in a folder without the right to write") << u"folder"_s << true;
}

// A file that a replacement would change in more than its bytes (a second name, another
// owner, a folder that takes no new file) is written in place; every other one is replaced.
// Either way it keeps its permissions and owner, and a link stays a link.
void SavingTest::replacesOrWritesInPlace()
{
    QFETCH(QString, kind);
    QFETCH(bool, inPlace);
    draw(3);
    const Folder folder;
    const QString path = folder.filePath(u"baum.svg"_s);
    QString typed = path;
    writeFile(path, kOriginal);
    QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6640)));
    const bool asUser = kind == u"folder"_s;
    if (kind == u"link"_s) {
        typed = folder.filePath(u"verknüpfung.svg"_s);
        QVERIFY(QFile::link(u"baum.svg"_s, typed));
    } else if (kind == u"hard link"_s) {
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(folder.filePath(u"zweiter-name.svg"_s)).constData()),
                 0);
    } else if (kind == u"other owner"_s || asUser) {
        if (::geteuid() != 0) {
            QSKIP("only root may give a file to another owner");
        }
        QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6666)));
    }
    if (asUser) { // the folder is root's, the file nobody's
        QVERIFY(QFile::setPermissions(folder.path(), QFile::Permissions(0x7755)));
    }
    const QStringList before = entriesOf(folder.path());
    const struct stat status = statusOf(path);
    AnsweredBox box;
    {
        std::optional<WithoutRoot> user;
        if (asUser) {
            user.emplace();
        }
        box = save(kSavePicture, {typed});
    }
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(entriesOf(folder.path()), before);
    QVERIFY(contentsOf(typed).contains("<svg"));
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_ino == status.st_ino, inPlace);
    QCOMPARE(after.st_nlink, status.st_nlink);
    QCOMPARE(after.st_mode, status.st_mode);
    QCOMPARE(after.st_uid, status.st_uid);
    QCOMPARE(after.st_gid, status.st_gid);
    if (kind == u"link"_s) {
        QCOMPARE(QFileInfo(typed).symLinkTarget(), path);
    }
    if (kind == u"hard link"_s) {
        QCOMPARE(contentsOf(folder.filePath(u"zweiter-name.svg"_s)), contentsOf(path));
    }
}

void SavingTest::keepsTheOldFileOnAFullDisk_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("secondName");
    // Each new file is larger than the file-size limit and than a page of the small disk;
    // the SVG picture's segment file (17 bytes a move) stays below the limit.
    QTest::newRow("an SVG picture") << kSavePicture << u"baum.svg"_s << 8 << false;
    QTest::newRow("a PNG picture") << kSavePicture << u"baum.png"_s << 8 << false;
    QTest::newRow("the protocol") << kSaveProtocol << u"baum.txt"_s << 9 << false;
    QTest::newRow("written in place") << kSavePicture << u"baum.svg"_s << 8 << true;
}

// On a disk that is full (a small tmpfs, where the test may mount one: BAUM_SMALL_DISK), or
// else under a file-size limit, the old file stays byte for byte, and the box says why.
void SavingTest::keepsTheOldFileOnAFullDisk()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, depth);
    QFETCH(bool, secondName);
    draw(depth);
    const QString smallDisk = qEnvironmentVariable("BAUM_SMALL_DISK");
    const Folder scratch;
    const QString folder = smallDisk.isEmpty() ? scratch.path() : smallDisk;
    const QString path = folder + u'/' + name;
    writeFile(path, kOriginal);
    if (secondName) {
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(folder + u"/zweiter-name.svg"_s).constData()),
                 0);
    }
    QString reason = u"Die Datei wäre größer, als das System erlaubt."_s;
    std::optional<FileSizeLimit> limit;
    if (smallDisk.isEmpty()) {
        limit.emplace(rlim_t{8} << 10);
    } else {
        reason = u"Der Datenträger ist voll."_s;
        QFile filler(folder + u"/füllung"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    const QStringList before = entriesOf(folder);
    const AnsweredBox box = save(caption, {path});
    limit.reset();
    QCOMPARE(box.text, u"Die Datei '"_s + path +
                           u"' kann nicht geschrieben werden und bleibt, "_s
                           u"wie sie war: "_s +
                           reason);
    QCOMPARE(contentsOf(path), kOriginal);
    QCOMPARE(entriesOf(folder), before);
    for (const QString &entry : entriesOf(folder)) {
        QVERIFY(QFile::remove(folder + u'/' + entry));
    }
}

// A save that was ended between giving its replacement a name and putting it in the old
// file's place leaves that name behind: the next save into the folder removes it, and
// nothing else.
void SavingTest::removesWhatAnEndedSaveLeft()
{
    draw(3);
    const Folder folder;
    QProcess ended;
    ended.start(u"true"_s, {});
    QVERIFY(ended.waitForStarted(30000));
    const QString pid = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished(30000));
    const QString left = u".baumprotokoll-"_s + pid + u".tmp"_s;
    const QStringList kept = {
        u".baumprotokoll-1.tmp"_s,               // of a process that runs
        u".baumprotokoll-"_s + pid + u"x.tmp"_s, // not the name
        u"baumprotokoll-"_s + pid + u".tmp"_s,   // nor this
    };
    writeFile(folder.filePath(left), kOriginal);
    for (const QString &name : kept) {
        writeFile(folder.filePath(name), kOriginal);
    }
    const AnsweredBox box = save(kSavePicture, {folder.filePath(u"baum.svg"_s)});
    QVERIFY2(!box.shown, qPrintable(box.text));
    QStringList expected = kept;
    expected << u"baum.svg"_s;
    expected.sort();
    QCOMPARE(entriesOf(folder.path()), expected);
}

// A request to close the main window while the file dialog is up waits for the dialog, as
// it does for an error box, and is carried out after it.
void SavingTest::closesTheMainWindowAfterTheDialog()
{
    draw(3);
    bool visibleMeanwhile = false;
    const ModalAnswer<QFileDialog> dialog([&](QFileDialog &up) {
        form_->close();
        visibleMeanwhile = form_->isVisible();
        QTest::keyClick(&up, Qt::Key_Escape);
    });
    QTest::mouseClick(button(kSavePicture), Qt::LeftButton);
    QVERIFY(visibleMeanwhile);
    QVERIFY(!form_->isVisible());
}

// The figures of the speed and of the file list are in ASCII digits, and every text of the
// dialog is German, whatever the locale: the test runs in C and in ar_EG.UTF-8 too.
void SavingTest::showsGermanTextsAndFiguresInEveryLocale()
{
    draw(3);
    QCOMPARE(opener_->window()->findChild<QSpinBox *>(u"speed"_s)->text(), u"10 Zeilen/s"_s);
    const Folder folder;
    writeFile(folder.filePath(u"alt.svg"_s), QByteArray(2048, ' '));
    QStringList texts;
    QStringList row;
    const ModalAnswer<QFileDialog> dialog([&](QFileDialog &up) {
        auto *field = up.findChild<QLineEdit *>(u"fileNameEdit"_s);
        clickIntoActive(up, *field);
        typeText(field, folder.path());
        QTest::keyClick(field, Qt::Key_Return); // opens the folder
        auto *list = up.findChild<QTreeView *>(u"treeView"_s);
        QAbstractItemModel *model = list->model();
        const auto find = [&] {
            const QModelIndexList found =
                model->match(model->index(0, 0, list->rootIndex()), Qt::DisplayRole, u"alt.svg"_s);
            return found.isEmpty() ? QModelIndex() : found.first();
        };
        QTRY_VERIFY_WITH_TIMEOUT(find().isValid(), 30000);
        const QModelIndex file = find();
        for (int column = 0; column < model->columnCount(file.parent()); ++column) {
            row.append(model->index(file.row(), column, file.parent()).data().toString());
            texts.append(model->headerData(column, Qt::Horizontal).toString());
        }
        for (const QWidget *widget : up.findChildren<QWidget *>()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget)) {
                texts.append(label->text());
            } else if (const auto *pushButton = qobject_cast<const QPushButton *>(widget)) {
                texts.append(pushButton->text());
            }
        }
        QTest::keyClick(&up, Qt::Key_Escape);
    });
    QTest::mouseClick(button(kSavePicture), Qt::LeftButton);
    QCOMPARE(row.size(), 4);
    QCOMPARE(row.at(1), QLocale().formattedDataSize(2048));
    QCOMPARE(row.at(2), QMimeDatabase().mimeTypeForName(u"image/svg+xml"_s).comment());
    QVERIFY2(QRegularExpression(u"^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$"_s)
                 .match(row.at(3))
                 .hasMatch(),
             qPrintable(row.at(3)));
    texts.sort();
    QCOMPARE(texts, (QStringList{u"Abbrechen"_s, u"Datei&name:"_s, u"Dateien des Typs:"_s,
                                 u"Größe"_s, u"Name"_s, u"S&peichern"_s, u"Suchen in:"_s, u"Typ"_s,
                                 u"Änderungsdatum"_s}));
    for (const QString &text : texts + row) {
        for (const QChar c : text) {
            QVERIFY2(c.script() != QChar::Script_Arabic, qPrintable(text));
        }
    }
}

BAUM_WIDGET_TEST_MAIN(SavingTest)
#include "SavingTest.moc"
