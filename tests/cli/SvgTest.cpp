// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of baumprotokoll-cli --svg: the segments of the protocol, in bounded memory,
// renderable, and no picture at all after an error.
#include "runtime/DecimalText.h"
#include "runtime/ProtocolWriter.h"

#include "common/SvgSegments.h"
#include "common/ToolRun.h"
#include <QFile>
#include <QImage>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The memory every call of the tool stays within (an emulator that runs it adds its own).
constexpr long kMemoryBound = 32 * 1024 * 1024;
#if defined(BAUM_CLI_EMULATED)
constexpr bool kMemoryIsTheTools = false;
#else
constexpr bool kMemoryIsTheTools = !kSanitized;
#endif

// Runs `script` in a shell whose $0 is the tool, with TMPDIR set to `tempDirectory` when
// given. Outside the sanitizers (which reserve terabytes of address space) a virtual-memory
// limit ends a run that grows without bound long before the machine suffers.
ToolRun runShell(const QString &script, const QString &tempDirectory = QString())
{
    const QString limit = kSanitized ? QString() : u"ulimit -v 400000; "_s;
    ToolCall call;
    call.tempDirectory = tempDirectory;
    return runToolScript(limit + u"exec timeout 60 sh -c '"_s + script + u"' \"$0\""_s, call);
}

// The picture as a student draws it from the whole protocol: every line the turtle walks,
// once, whichever way, and none of no length; coordinates to a billionth of the size.
class ReferenceDrawing : public runtime::LineSink
{
public:
    void add(const runtime::ProtocolLine &line) override
    {
        const long double amount =
            runtime::tryTextToFloat(QStringView(line.text).sliced(3), U'.')->toLongDouble();
        const QStringView command = QStringView(line.text).first(3);
        if (command == u"VW " || command == u"RW ") {
            const long double distance = command == u"VW " ? amount : -amount;
            const long double radians = heading_ * std::numbers::pi_v<long double> / 180;
            const std::pair<long double, long double> end{
                position_.first - distance * std::sin(radians),
                position_.second - distance * std::cos(radians)};
            moves_.emplace_back(position_, end);
            position_ = end;
        } else {
            heading_ = std::fmod(heading_ + (command == u"DL " ? amount : -amount), 360.0L);
        }
    }

    std::set<QString> segments() const
    {
        long double low[2] = {0, 0};
        long double high[2] = {0, 0};
        for (const auto &[from, to] : moves_) {
            for (const auto &point : {from, to}) {
                low[0] = std::min(low[0], point.first);
                low[1] = std::min(low[1], point.second);
                high[0] = std::max(high[0], point.first);
                high[1] = std::max(high[1], point.second);
            }
        }
        const long double size = std::max({high[0] - low[0], high[1] - low[1], 1.0L});
        const int decimals = std::max(0, 9 - static_cast<int>(std::floor(std::log10(size))));
        const auto text = [decimals](const std::pair<long double, long double> &point) {
            return number(point.first, decimals) + u' ' + number(point.second, decimals);
        };
        std::set<QString> segments;
        for (const auto &[from, to] : moves_) {
            const QString a = text(from);
            const QString b = text(to);
            if (a != b && !segments.contains(b + u' ' + a)) {
                segments.insert(a + u' ' + b);
            }
        }
        return segments;
    }

private:
    static QString number(long double value, int decimals)
    {
        QString text = QString::number(static_cast<double>(value), 'f', decimals);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0')) {
                text.chop(1);
            }
            if (text.endsWith(u'.')) {
                text.chop(1);
            }
        }
        return text == u"-0"_s ? u"0"_s : text;
    }

    std::pair<long double, long double> position_{0, 0};
    long double heading_ = 0;
    std::vector<std::pair<std::pair<long double, long double>, std::pair<long double, long double>>>
        moves_;
};

// Each segment once, whichever way it is written.
std::set<QString> undirected(const QStringList &segments)
{
    std::set<QString> result;
    for (const QString &segment : segments) {
        const QStringList numbers = segment.split(u' ');
        const QString reversed = numbers.mid(2).join(u' ') + u' ' + numbers.first(2).join(u' ');
        if (!result.contains(reversed)) {
            result.insert(segment);
        }
    }
    return result;
}

// A copy of `animation` that stops at `seconds` once loaded. Chromium's virtual time does
// not hold back its painting on a loaded machine, so a screenshot after so many milliseconds
// may show an earlier moment; a stopped animation shows the same one every time.
QString frozenAt(const QString &animation, const QString &seconds)
{
    QFile file(animation);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray text = file.readAll();
    text.insert(text.lastIndexOf("</svg>"),
                "<script>window.addEventListener('load', () => { const svg = "
                "document.documentElement; svg.pauseAnimations(); svg.setCurrentTime(" +
                    seconds.toLatin1() + "); });</script>\n");
    QFile frozen(animation + u"-at-"_s + seconds + u".svg"_s);
    if (!frozen.open(QIODevice::WriteOnly) || frozen.write(text) != text.size()) {
        return {};
    }
    return frozen.fileName();
}

// A screenshot of `picture` as headless Chromium shows it 800 pixels square, and what
// Chromium said when it wrote none. The animations it is shown stop themselves at a fixed
// moment, so no screenshot depends on how fast the browser's clock runs.
struct Screenshot
{
    QImage image;
    QString failure;
};

Screenshot screenshot(const QString &picture)
{
    const QString browser = QStandardPaths::findExecutable(u"chromium"_s);
    QTemporaryDir profile;
    const QString shot = profile.filePath(u"shot.png"_s);
    QStringList arguments{u"--headless"_s,
                          u"--disable-gpu"_s,
                          u"--disable-quic"_s,
                          u"--no-first-run"_s,
                          u"--disable-background-networking"_s,
                          u"--disable-component-update"_s,
                          u"--disable-sync"_s,
                          u"--hide-scrollbars"_s,
                          u"--user-data-dir="_s + profile.filePath(u"profile"_s),
                          u"--window-size=800,800"_s,
                          u"--virtual-time-budget=1000"_s,
                          u"--screenshot="_s + shot,
                          QUrl::fromLocalFile(picture).toString()};
    if (::geteuid() == 0) {
        arguments.prepend(u"--no-sandbox"_s); // Chromium refuses its sandbox to root
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(browser, arguments);
    process.waitForFinished(60000);
    const QImage image(shot);
    if (image.isNull()) {
        const QStringList said =
            QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        // The line that names the sandbox tells why, wherever it stands; else the last word.
        const QStringList aboutSandbox = said.filter(u"sandbox"_s, Qt::CaseInsensitive);
        const QStringList &told = aboutSandbox.isEmpty() ? said : aboutSandbox;
        return {{}, told.isEmpty() ? u"no word"_s : told.last().trimmed()};
    }
    return {image.convertToFormat(QImage::Format_Grayscale8), {}};
}

// How many pixels in the columns [left, right) are darker than the background.
int inkIn(const QImage &image, int left, int right)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = left; x < right; ++x) {
            ink += row[x] < 160 ? 1 : 0;
        }
    }
    return ink;
}

// How many pixels differ clearly between two images of one size.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]) > 64 ? 1 : 0;
        }
    }
    return differing;
}

QString toolScript(const QStringList &arguments)
{
    return u"\"$0\" "_s + arguments.join(u' ');
}

} // namespace

class SvgTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheProtocolsSegments_data();
    void drawsTheProtocolsSegments();
    void refusesWhatNoRendererTakes_data();
    void refusesWhatNoRendererTakes();
    void readsInputInBoundedMemory_data();
    void readsInputInBoundedMemory();
    void leavesNoTemporaryFile();
    void leavesWhatTheWritesLeft_data();
    void leavesWhatTheWritesLeft();
    void refusesUnusableTemporaryDirectories_data();
    void refusesUnusableTemporaryDirectories();
    void rendersInRsvg_data();
    void rendersInRsvg();
    void refusesLongAnimations();
    void takesDurations_data();
    void takesDurations();
    void animatesInProtocolOrder();
};

void SvgTest::drawsTheProtocolsSegments_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("referenceDepth"); // a depth with the same picture, small enough

    QTest::newRow("worked example") << "30"
                                    << "0.5" << 3 << 3;
    QTest::newRow("factor 0.7") << "30"
                                << "0.7" << 9 << 9;
    QTest::newRow("factor 1, overlapping branches") << "30"
                                                    << "1" << 9 << 9;
    QTest::newRow("growing, scientific texts") << "30"
                                               << "1.5" << 8 << 8;
    QTest::newRow("negative length") << "-7.5"
                                     << "0.9" << 7 << 7;
    QTest::newRow("negative factor") << "100"
                                     << "-0.8" << 8 << 8;
    QTest::newRow("growing out of zero") << "0.1"
                                         << "3" << 7 << 7;
    // Below 0.5 every trunk shows 0: depth 40 draws what depth 7 draws, at once.
    QTest::newRow("depth 40, shrinking") << "30"
                                         << "0.5" << 40 << 7;
    QTest::newRow("deepest depth, shrinking") << "1000"
                                              << "0.3" << 2147483647 << 8;
    QTest::newRow("zero for ever") << "0"
                                   << "2" << 2147483647 << 1;
    QTest::newRow("tiny, growing beyond the depth") << "1e-4000"
                                                    << "1.5" << 20000 << 1;
    // Millions of levels that show 0 are passed over without forming their texts.
    QTest::newRow("tiny, growing slowly beyond a deep depth") << "1e-4000"
                                                              << "1.0000001" << 16777216 << 1;
}

// The picture has exactly the segments of the protocol as written, each once (no walk
// back is drawn again), whether drawn from the numbers or from the protocol read back.
void SvgTest::drawsTheProtocolsSegments()
{
    QFETCH(QString, length);
    QFETCH(QString, factor);
    QFETCH(int, depth);
    QFETCH(int, referenceDepth);

    ReferenceDrawing reference;
    runtime::ProtocolWriter(reference, U'.')
        .write(referenceDepth, *runtime::tryTextToFloat(length, U'.'),
               *runtime::tryTextToFloat(factor, U'.'));
    const std::set<QString> expected = reference.segments();

    const QStringList arguments{u"--svg"_s, QString::number(depth), length, factor};
    const ToolRun direct = runShell(toolScript(arguments));
    QCOMPARE(direct.err, QString());
    QCOMPARE(direct.exitCode, 0);
    QVERIFY(direct.out.startsWith("<?xml"));
    QVERIFY(direct.out.endsWith("</svg>\n"));
    const QStringList drawn = svgSegments(QString::fromUtf8(direct.out));
    QCOMPARE(undirected(drawn), expected);

    if (referenceDepth == depth) {
        const ToolRun readBack =
            runShell(toolScript({QString::number(depth), length, factor}) + u" | \"$0\" --svg -"_s);
        QCOMPARE(readBack.err, QString());
        QCOMPARE(readBack.exitCode, 0);
        QCOMPARE(readBack.out, direct.out);
    }
}

void SvgTest::refusesWhatNoRendererTakes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("err");

    const QString tooLarge =
        u"Das Bild ist zu groß: eine Länge oder Koordinate übersteigt 1E18.\n"_s;
    QTest::newRow("a length beyond doubles")
        << toolScript({"--svg", "2", "1e309", "1"}) << tooLarge;
    QTest::newRow("a length near the 80-bit end")
        << toolScript({"--svg", "\\$3", "-3.5e4931", "1"}) << tooLarge;
    QTest::newRow("a position beyond the bound")
        << toolScript({"--svg", "30", "1", "10"}) << tooLarge;
    QTest::newRow("read: lengths near the 80-bit end")
        << u"printf \"VW 1.1e4932\\nVW 1.1e4932\\n\" | \"$0\" --svg -"_s << tooLarge;
    QTest::newRow("read: positions adding up")
        << u"printf \"VW 9e17\\nVW 9e17\\n\" | \"$0\" --svg -"_s << tooLarge;
    QTest::newRow("read: closed input")
        << u"\"$0\" --svg - <&-"_s << u"Die Eingabe kann nicht gelesen werden.\n"_s;
    QTest::newRow("read: a directory")
        << u"\"$0\" --svg - < /"_s << u"Die Eingabe kann nicht gelesen werden.\n"_s;
    QTest::newRow("read: a bad line after many good ones")
        << u"{ \"$0\" 12 30 0.9; echo VW x; } | \"$0\" --svg -"_s
        << u"Zeile 14332 ist kein Turtle-Befehl: 'VW x'.\n"_s;
}

// Status 1, the message, and nothing at all on standard output.
void SvgTest::refusesWhatNoRendererTakes()
{
    QFETCH(QString, script);
    QFETCH(QString, err);

    const ToolRun run = runShell(script);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
}

void SvgTest::readsInputInBoundedMemory_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // The message quotes the line's first characters and keeps its closing quote.
    const QString line256 =
        u"Zeile 1 ist kein Turtle-Befehl: 'VW 1"_s + QString(36, u' ') + u"…'.\n"_s;
    QTest::newRow("a line of 255 characters")
        << u"printf \"VW 1%251s\\r\\nRW 1\\n\" \"\" | \"$0\" --svg -"_s << "" << 0;
    // A number is read from its first 63 characters: nothing but blanks may follow them.
    QTest::newRow("garbage after 62 blanks")
        << u"printf \"VW 1%62sgarbage\\n\" \"\" | \"$0\" --svg -"_s
        << u"Zeile 1 ist kein Turtle-Befehl: 'VW 1"_s + QString(36, u' ') + u"…'.\n"_s << 1;
    QTest::newRow("garbage after 58 blanks")
        << u"printf \"VW 1%58sgarbage\\n\" \"\" | \"$0\" --svg -"_s
        << u"Zeile 1 ist kein Turtle-Befehl: 'VW 1"_s + QString(36, u' ') + u"…'.\n"_s << 1;
    QTest::newRow("a number and 200 blanks")
        << u"printf \"VW 1%200s\\nRW 1\\n\" \"\" | \"$0\" --svg -"_s << "" << 0;
    QTest::newRow("a line of 256 characters")
        << u"printf \"VW 1%252s\\nRW 1\\n\" \"\" | \"$0\" --svg -"_s << line256 << 1;
    QTest::newRow("a line with 100 MB of blanks")
        << u"{ printf \"VW 1\"; head -c 100000000 /dev/zero | tr \"\\\\0\" \" \"; } | \"$0\" --svg -"_s
        << line256 << 1;
    QTest::newRow("zero bytes") << u"head -c 100000000 /dev/zero | \"$0\" --svg -"_s
                                << u"Zeile 1 ist kein Turtle-Befehl: '"_s +
                                       u"\\x00"_s.repeated(40) + u"…'.\n"_s
                                << 1;
    QTest::newRow("a long line, cut between characters")
        << u"printf \"VW "_s + QString(30, u'ä') + u"\\n\" | \"$0\" --svg -"_s
        << u"Zeile 1 ist kein Turtle-Befehl: 'VW "_s + QString(18, u'ä') + u"…'.\n"_s << 1;
    QTest::newRow("a million steps forward")
        << u"yes \"VW 1\" | head -n 1000000 | \"$0\" --svg - | tail -c 7"_s
        << u"Warnung: Das Protokoll bringt die Schildkröte nicht an ihren Anfang zurück.\n"_s << 0;
    QTest::newRow("a deep protocol")
        << u"\"$0\" 18 30 0.5 | \"$0\" --svg - | tail -c 7"_s << "" << 0;
    QTest::newRow("a picture of 260,000 lines")
        << u"\"$0\" --svg 18 30 0.9 | tail -c 7"_s << "" << 0;
    QTest::newRow("the deepest tree, to the stack's end")
        << u"\"$0\" --svg 2147483647 30 1"_s << u"Stapelüberlauf.\n"_s << 1;
    // The temporary file grows with the input; a limit on it is a failing write, told as
    // such, whether the shell ignores the limit's signal or not.
    const QString fullTempFile =
        u"ulimit -f 2000; yes \"VW 1\" | head -n 1000000 | \"$0\" --svg - > /dev/null"_s;
    const QString tempFileFailed =
        u"Die Zwischendatei für das Bild kann nicht geschrieben werden.\n"_s;
    QTest::newRow("a temporary file beyond the size limit, its signal ignored")
        << u"trap \"\" XFSZ; "_s + fullTempFile << tempFileFailed << 1;
    QTest::newRow("a temporary file beyond the size limit") << fullTempFile << tempFileFailed << 1;
}

// Every input, however long or malformed, is read in bounded memory; a refused line is
// refused as soon as it is too long.
void SvgTest::readsInputInBoundedMemory()
{
    QFETCH(QString, script);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    const ToolRun run = runShell(script);
    QVERIFY2(run.err.first(std::min(run.err.size(), err.size())) == err, qPrintable(run.err));
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY(run.out.endsWith("</svg>\n"));
    } else {
        QCOMPARE(run.out, QByteArray());
    }
    if (kMemoryIsTheTools) {
        QVERIFY2(run.peakMemory <= kMemoryBound, qPrintable(QString::number(run.peakMemory)));
    }
}

// What the second pass needs is kept in a file without a name: nothing is left behind in
// the temporary directory, after a picture or after an error.
void SvgTest::leavesNoTemporaryFile()
{
    QTemporaryDir temp;
    for (const QString &script : {u"\"$0\" 10 30 0.8 | \"$0\" --svg -"_s,
                                  u"{ \"$0\" 10 30 0.8; echo x; } | \"$0\" --svg -"_s}) {
        runShell(script, temp.path());
        QCOMPARE(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
}

// A file that can take no more keeps the part of the picture it took, after what it held
// before; nothing is taken back. An error in the input leaves no picture at all.
void SvgTest::leavesWhatTheWritesLeft_data()
{
    QTest::addColumn<QString>("command"); // FILE stands for the picture's file
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("pictureBytes"); // how much of the picture follows
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("err");

    const QString full = u"trap \"\" XFSZ; ulimit -f 20; \"$0\" --svg 14 30 0.9 "_s;
    const QString writeFailed = u"Die Ausgabe kann nicht geschrieben werden.\n"_s;
    const int limit = 20 * 512; // sh counts the limit in blocks of 512 bytes
    QTest::newRow("file full") << full + u"> FILE"_s << QByteArray() << limit << QByteArray()
                               << writeFailed;
    QTest::newRow("file full, appending")
        << full + u">> FILE"_s << QByteArray("kept\n") << limit - 5 << QByteArray() << writeFailed;
    // The message cannot follow on a file that is full.
    QTest::newRow("file full, message on the same file")
        << full + u"> FILE 2>&1"_s << QByteArray() << limit << QByteArray() << QString();
    // An error before the picture's first byte leaves the file as it was.
    QTest::newRow("bad line, file opened for reading and writing")
        << u"echo bad | \"$0\" --svg - 1<> FILE"_s << QByteArray("one\ntwo\nthree\n") << 0
        << QByteArray() << u"Zeile 1 ist kein Turtle-Befehl: 'bad'.\n"_s;
    QTest::newRow("bad line, appending")
        << u"echo bad | \"$0\" --svg - >> FILE"_s << QByteArray("kept\n") << 0 << QByteArray()
        << u"Zeile 1 ist kein Turtle-Befehl: 'bad'.\n"_s;
}

void SvgTest::leavesWhatTheWritesLeft()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, before);
    QFETCH(int, pictureBytes);
    QFETCH(QByteArray, after);
    QFETCH(QString, err);

    const QByteArray picture = runShell(toolScript({"--svg", "14", "30", "0.9"})).out;
    QTemporaryDir files;
    const QString pictureName = files.filePath(u"tree.svg"_s);
    QFile file(pictureName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(before);
    file.close();
    const ToolRun run =
        runShell(u"("_s + QString(command).replace(u"FILE"_s, pictureName) + u")"_s);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before + picture.first(pictureBytes) + after);
}

void SvgTest::refusesUnusableTemporaryDirectories_data()
{
    QTest::addColumn<QString>("directory"); // WORK stands for a directory of the test's own

    QTest::newRow("missing") << "WORK/missing";
    QTest::newRow("relative") << "relative";
    QTest::newRow("a file") << "WORK/file";
    QTest::newRow("not writable") << "/proc";
}

// The temporary file is made in the directory that TMPDIR names or nowhere: status 1, the
// directory named, and nothing new in the root directory or the working directory.
void SvgTest::refusesUnusableTemporaryDirectories()
{
    QFETCH(QString, directory);

    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkdir(u"relative"_s));
    QFile file(work.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    directory.replace(u"WORK"_s, work.path());
    const auto entries = [](const QString &path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
    };
    const QStringList rootBefore = entries(u"/"_s);
    const QStringList workBefore = entries(work.path());

    const ToolRun run = runShell(u"cd \""_s + work.path() + u"\" && TMPDIR=\""_s + directory +
                                 u"\" \"$0\" --svg - < /dev/null"_s);
    QCOMPARE(run.err, u"Die Zwischendatei für das Bild kann im Verzeichnis '"_s + directory +
                          u"' nicht angelegt werden.\n"_s);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(entries(u"/"_s), rootBefore);
    QCOMPARE(entries(work.path()), workBefore);
}

void SvgTest::rendersInRsvg_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("paths");
    QTest::addColumn<double>("mostInk"); // the largest share of dark pixels

    QTest::newRow("worked example") << QStringList{"3", "30", "0.5"} << 1 << 0.02;
    QTest::newRow("depth 10, factor 0.7") << QStringList{"10", "30", "0.7"} << 1 << 0.1;
    QTest::newRow("depth 12, factor 1.2") << QStringList{"12", "30", "1.2"} << 1 << 0.7;
    QTest::newRow("depth 18, factor 0.9") << QStringList{"18", "30", "0.9"} << 2 << 0.9;
    QTest::newRow("large lengths") << QStringList{"10", "1e17", "0.7"} << 1 << 0.1;
    // Whatever the tree's size, its lines are as wide in the picture: neither one blot nor
    // lines too thin to see.
    QTest::newRow("start length 2") << QStringList{"4", "2", "0.5"} << 1 << 0.02;
    QTest::newRow("start length 30") << QStringList{"4", "30", "0.5"} << 1 << 0.02;
    QTest::newRow("start length 20000") << QStringList{"4", "20000", "0.7"} << 1 << 0.02;
    // libxml2 refused pictures of more than about 10 MB once.
    QTest::newRow("more than 20 MB") << QStringList{"19", "30", "0.95"} << 1000 << 0.9;
}

// Every item of the picture (a tag or the text between two) is shorter than 250 bytes, which
// lets libxml2 drop what it has parsed every few kilobytes, and every number is finite, so
// renderers take the picture whatever its size: rsvg-convert draws it without a word, with
// lines of a visible width.
void SvgTest::rendersInRsvg()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, paths);
    QFETCH(double, mostInk);

    const QString renderer = QStandardPaths::findExecutable(u"rsvg-convert"_s);
    if (renderer.isEmpty()) {
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    }
    QTemporaryDir files;
    const QString picture = files.filePath(u"tree.svg"_s);
    const ToolRun run =
        runShell(toolScript(QStringList{u"--svg"_s} + arguments) + u" > "_s + picture);
    QCOMPARE(run.exitCode, 0);
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    const QList<QByteArray> items = svg.split('<');
    QVERIFY(items.size() > paths);
    for (const QByteArray &item : items) {
        QVERIFY2(item.size() + 1 < 250, item.constData());
    }
    QVERIFY(!svg.contains("inf") && !svg.contains("nan"));

    QProcess rsvg;
    rsvg.start(renderer, {u"-b"_s, u"white"_s, u"-o"_s, files.filePath(u"tree.png"_s), picture});
    QVERIFY(rsvg.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(rsvg.readAllStandardError()), QString());
    QCOMPARE(rsvg.exitCode(), 0);
    const QImage png =
        QImage(files.filePath(u"tree.png"_s)).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(png.size(), QSize(800, 800));
    const double inkShare = inkIn(png, 0, png.width()) / double(png.width() * png.height());
    QVERIFY2(inkShare > 0.002 && inkShare < mostInk, qPrintable(QString::number(inkShare)));
}

void SvgTest::refusesLongAnimations()
{
    const QString tooLong =
        u"Das Protokoll ist für eine Animation zu lang: mehr als 20000 Zeilen.\n"_s;
    ToolRun run =
        runShell(toolScript({u"--svg"_s, u"--animate"_s, u"5"_s, u"13"_s, u"30"_s, u"0.5"_s}));
    QCOMPARE(run.err, tooLong);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    // Refused as soon as the line after the last one allowed begins, however long the input.
    run = runShell(u"yes \"VW 1\" | \"$0\" --svg --animate 5 -"_s);
    QCOMPARE(run.err, tooLong);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    run = runShell(toolScript({u"--animate"_s, u"5"_s, u"3"_s, u"30"_s, u"0.5"_s}));
    QVERIFY(run.err.startsWith(u"--animate gibt es nur zusammen mit --svg.\n"_s));
    QCOMPARE(run.exitCode, 2);
    run = runShell(toolScript({u"--svg"_s, u"--animate=0"_s, u"3"_s, u"30"_s, u"0.5"_s}));
    QVERIFY(run.err.startsWith(
        u"'0' ist keine gültige Dauer: erwartet werden Sekunden von 0.001 bis 3600.\n"_s));
    QCOMPARE(run.exitCode, 2);
}

void SvgTest::takesDurations_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("written"); // empty when refused

    QTest::newRow("shortest") << u"0.001"_s << u"0.001s"_s;
    QTest::newRow("longest") << u"3600"_s << u"3600s"_s;
    QTest::newRow("comma") << u"2,5"_s << u"2.5s"_s;
    QTest::newRow("exponent") << u"1.5e1"_s << u"15s"_s;
    QTest::newRow("to the millisecond") << u"1.23456"_s << u"1.235s"_s;
    QTest::newRow("zero") << u"0"_s << QString();
    QTest::newRow("below the shortest") << u"0.0009"_s << QString();
    QTest::newRow("would be an exponent") << u"0.00001"_s << QString();
    QTest::newRow("zero only as a double") << u"1e-400"_s << QString();
    QTest::newRow("beyond an hour") << u"3600.001"_s << QString();
    QTest::newRow("negative") << u"-5"_s << QString();
    QTest::newRow("infinite") << u"1e5000"_s << QString();
    QTest::newRow("no number") << u"zehn"_s << QString();
}

// A duration is a SMIL clock value in fixed notation, from a millisecond to an hour; any
// other is a wrong call that names the range.
void SvgTest::takesDurations()
{
    QFETCH(QString, seconds);
    QFETCH(QString, written);

    const ToolRun run = runShell(
        toolScript({u"--svg"_s, u"--animate"_s, seconds, u"--"_s, u"3"_s, u"30"_s, u"0.5"_s}));
    if (written.isEmpty()) {
        QVERIFY2(run.err.startsWith(u"'"_s + seconds +
                                    u"' ist keine gültige Dauer: erwartet werden Sekunden von "
                                    u"0.001 bis 3600.\n"_s),
                 qPrintable(run.err));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        return;
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QString svg = QString::fromUtf8(run.out);
    static const QRegularExpression durations(u"(?:dur|begin)=\"([^\"]*)\""_s);
    int found = 0;
    for (const QRegularExpressionMatch &match : durations.globalMatch(svg)) {
        QCOMPARE(match.captured(1), written);
        ++found;
    }
    QCOMPARE(found, 3);
}

// In a real browser: half-way the left half of the tree is drawn and the right half is
// not; at the end the picture is the still one. Read back, the animation is the same.
void SvgTest::animatesInProtocolOrder()
{
    if (QStandardPaths::findExecutable(u"chromium"_s).isEmpty()) {
        QSKIP("chromium is not installed");
    }
    QTemporaryDir files;
    const QString animation = files.filePath(u"animation.svg"_s);
    const QString still = files.filePath(u"still.svg"_s);
    QCOMPARE(runShell(toolScript({u"--svg"_s, u"--animate"_s, u"10"_s, u"8"_s, u"30"_s, u"0.7"_s}) +
                      u" > "_s + animation)
                 .exitCode,
             0);
    QCOMPARE(
        runShell(toolScript({u"--svg"_s, u"8"_s, u"30"_s, u"0.7"_s}) + u" > "_s + still).exitCode,
        0);
    const ToolRun readBack =
        runShell(u"\"$0\" 8 30 0.7 | \"$0\" --svg --animate 10 - | cmp - "_s + animation);
    QCOMPARE(readBack.exitCode, 0);

    const Screenshot first = screenshot(still);
    if (first.image.isNull() && ::geteuid() != 0 &&
        first.failure.contains(u"sandbox"_s, Qt::CaseInsensitive)) {
        // Chromium's sandbox needs user namespaces, which a chroot or container may refuse;
        // any other failure of the browser fails the test.
        const QString reason = u"Chromium cannot start its sandbox here: "_s + first.failure;
        QSKIP(qPrintable(reason));
    }
    QVERIFY2(!first.image.isNull(), qPrintable(first.failure));
    const QImage &picture = first.image;
    const QImage halfWay = screenshot(frozenAt(animation, u"4.8"_s)).image;
    const QImage end = screenshot(frozenAt(animation, u"12"_s)).image;
    QCOMPARE(picture.size(), QSize(800, 800));
    QCOMPARE(halfWay.size(), picture.size());
    QCOMPARE(end.size(), picture.size());

    const int leftInk = inkIn(picture, 0, 390);
    const int rightInk = inkIn(picture, 410, 800);
    QVERIFY(leftInk > 5000 && rightInk > 5000);
    // Most of the left half, little of the right.
    QVERIFY2(inkIn(halfWay, 0, 390) > leftInk / 2, "the left half is drawn");
    QVERIFY2(inkIn(halfWay, 410, 800) < rightInk / 5, "the right half is not drawn yet");
    QVERIFY2(differingPixels(end, picture) < 200, "the end is the still picture");
}

QTEST_GUILESS_MAIN(SvgTest)
#include "SvgTest.moc"
