// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels in baumprotokoll-cli's pictures: with --levels every level's lines in its
// colour, with --level-widths in its width, byte for byte what the drawing window saves of
// the same protocol, renderable; without them the picture as it always was.
#include "drawing/ByteArraySink.h"
#include "drawing/LevelLooks.h"
#include "drawing/ModelSource.h"
#include "drawing/PictureFormat.h"
#include "drawing/PictureWriter.h"
#include "drawing/ProtocolModel.h"

#include "common/ProtocolText.h"
#include "common/ToolRun.h"
#include "common/WorkedExample.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;
using drawing::LevelLooks;

namespace {

ToolRun runTool(const QStringList &arguments, const QByteArray &input = {})
{
    ToolCall call;
    call.input = input;
    call.arguments = arguments;
    return runToolScript(u"exec timeout 60 \"$0\" \"$@\""_s, call);
}

// The colour's attribute value, as the picture writes it.
QString hexadecimal(const drawing::Colour &colour)
{
    return u"#%1%2%3"_s.arg(colour.red, 2, 16, QChar(u'0'))
        .arg(colour.green, 2, 16, QChar(u'0'))
        .arg(colour.blue, 2, 16, QChar(u'0'));
}

// How many lines the picture's paths draw in each look, a look being a path's attributes
// after its data ("" for none).
std::map<QString, int> linesByLook(const QByteArray &svg)
{
    static const QRegularExpression path(u"<path d=\"([^\"]*)\"([^/]*)/>"_s);
    std::map<QString, int> lines;
    for (const QRegularExpressionMatch &match : path.globalMatch(QString::fromUtf8(svg))) {
        lines[match.captured(2)] += static_cast<int>(match.captured(1).count(u'L'));
    }
    return lines;
}

// The look of `level` as the picture writes it with colours alone.
QString colourOf(int level)
{
    return u" stroke=\""_s + hexadecimal(LevelLooks::colourOf(level)) + u'"';
}

// What the drawing window saves of `protocol` in a level style, drawn in this process.
QByteArray windowPicture(const QByteArray &protocol, drawing::LevelStyle levels)
{
    const drawing::ProtocolModel model(protocol, U'.');
    drawing::ByteArraySink picture;
    drawing::ModelSource source(model);
    drawing::draw(source, *drawing::makeWriter(drawing::PictureFormat::Svg, picture, {0, levels}));
    return picture.bytes();
}

// How many pixels of `image` have each colour.
std::map<QRgb, int> coloursOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            ++colours[row[x] & RGB_MASK];
        }
    }
    return colours;
}

// How many of the pixels counted have `colour`, give or take a little.
int pixelsOf(const std::map<QRgb, int> &colours, const drawing::Colour &colour)
{
    int found = 0;
    for (const auto &[pixel, count] : colours) {
        const int distance = std::abs(qRed(pixel) - colour.red) +
                             std::abs(qGreen(pixel) - colour.green) +
                             std::abs(qBlue(pixel) - colour.blue);
        found += distance < 24 ? count : 0;
    }
    return found;
}

} // namespace

class LevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void givesEachLevelItsColour_data();
    void givesEachLevelItsColour();
    void givesEachLevelItsWidth();
    void savesTheWindowsPicture_data();
    void savesTheWindowsPicture();
    void drawsATreeAsItsProtocol();
    void keepsThePictureWithoutLevels();
    void refusesLevelsWhereTheyCannotBe_data();
    void refusesLevelsWhereTheyCannotBe();
    void rendersInRsvg_data();
    void rendersInRsvg();
};

void LevelsTest::givesEachLevelItsColour_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");
    for (int depth = 1; depth <= 8; ++depth) {
        QTest::addRow("depth %d", depth) << depth << u"0.7"_s;
    }
    QTest::newRow("depth 6, growing") << 6 << u"1.5"_s;
    QTest::newRow("depth 11: the colours again from level 9") << 11 << u"0.7"_s;
}

// `--svg --levels n 30 f`: n colour classes up to eight, the k-th holding 2^(k-1) lines; from
// the ninth level on the colours come again, level k + 8 in level k's.
void LevelsTest::givesEachLevelItsColour()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);
    const ToolRun run =
        runTool({u"--svg"_s, u"--levels"_s, QString::number(depth), u"30"_s, factor});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    std::map<QString, int> expected;
    for (int level = 1; level <= depth; ++level) {
        expected[colourOf(level)] += 1 << (level - 1);
    }
    QCOMPARE(linesByLook(run.out), expected);
    QCOMPARE(static_cast<int>(expected.size()), std::min(depth, 8));
}

// With --level-widths the width falls from twice the normal on the trunk to five eighths
// of it from level 8 on, alone or with the colours.
void LevelsTest::givesEachLevelItsWidth()
{
    ToolRun run = runTool({u"--svg"_s, u"--level-widths"_s, u"10"_s, u"30"_s, u"0.7"_s});
    QCOMPARE(run.exitCode, 0);
    const std::map<QString, int> widths = linesByLook(run.out);
    QCOMPARE(widths.size(), std::size_t{8});
    static const QRegularExpression groupWidth(u"<g [^>]*stroke-width=\"([^\"]*)\""_s);
    const double normal = groupWidth.match(run.outText()).captured(1).toDouble();
    for (const auto &[look, lines] : widths) {
        const double width = look.sliced(look.indexOf(u'"') + 1).chopped(1).toDouble();
        int level = 1;
        while (std::abs(width - normal * LevelLooks::widthOf(level)) > normal * 1e-6) {
            QVERIFY2(++level <= 8, qPrintable(look));
        }
        QCOMPARE(lines, level < 8 ? 1 << (level - 1) : (1 << 7) + (1 << 8) + (1 << 9));
    }

    run = runTool({u"--svg"_s, u"--levels"_s, u"--level-widths"_s, u"10"_s, u"30"_s, u"0.7"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(linesByLook(run.out).size(), std::size_t{10}); // levels 9 and 10 look their own
}

void LevelsTest::savesTheWindowsPicture_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("widths");

    QTest::newRow("the worked example, --levels") << workedExampleText() << true << false;
    QTest::newRow("factor above 1, --level-widths")
        << protocolText(6, u"30"_s, u"1.5"_s) << false << true;
    QTest::newRow("never home, both") << "VW 10\nDL 90\nVW 10\nDR 30\nVW 3.5\n"_ba << true << true;
    QTest::newRow("an RW without a VW, --levels")
        << "RW 5\nDL 45\nVW 2\nRW 2\nRW 3\n"_ba << true << false;
    QTest::newRow("the text area full, both")
        << protocolText(12, u"30"_s, u"0.7"_s, 9362) << true << true;
}

// `--svg --levels -` of a protocol is what the drawing window saves of it with its colours.
void LevelsTest::savesTheWindowsPicture()
{
    QFETCH(QByteArray, protocol);
    QFETCH(bool, colours);
    QFETCH(bool, widths);
    QStringList arguments{u"--svg"_s};
    if (colours) {
        arguments.append(u"--levels"_s);
    }
    if (widths) {
        arguments.append(u"--level-widths"_s);
    }
    const ToolRun run = runTool(arguments + QStringList{u"-"_s}, protocol);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("<?xml"));
    QCOMPARE(run.out, windowPicture(protocol, {colours, widths}));
}

void LevelsTest::drawsATreeAsItsProtocol()
{
    QTemporaryDir files;
    ToolCall call;
    call.arguments = {files.filePath(u"tree.svg"_s), u"--svg"_s, u"--levels"_s,
                      u"--level-widths"_s};
    const ToolRun run = runToolScript(u"tree=$1; shift; \"$0\" \"$@\" 9 30 0.7 > \"$tree\" && "
                                      u"\"$0\" 9 30 0.7 | \"$0\" \"$@\" - | cmp - \"$tree\""_s,
                                      call);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

// Without the options, the picture stays byte for byte what it was.
void LevelsTest::keepsThePictureWithoutLevels()
{
    const QByteArray workedExample =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-19.57873375 -49.57873375 "
        "39.1574675 50.55086579\" width=\"800\" height=\"800\">\n"
        "<g fill=\"none\" stroke=\"black\" stroke-width=\"0.09478287\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">\n"
        "<path d=\"M0 0L0 -30L-10.60660172 -40.60660172L-18.60660172 -40.60660172M-10.60660172 "
        "-40.60660172L-10.60660172 -48.60660172M0 -30L10.60660172 -40.60660172L10.60660172 "
        "-48.60660172\"/>\n"
        "<path d=\"M10.60660172 -40.60660172L18.60660172 -40.60660172\"/>\n"
        "</g>\n"
        "</svg>\n";
    QCOMPARE(runTool({u"--svg"_s, u"3"_s, u"30"_s, u"0.5"_s}).out, workedExample);
    QCOMPARE(runTool({u"--svg"_s, u"-"_s}, ::workedExample().join(u'\n').toUtf8()).out,
             workedExample);
}

void LevelsTest::refusesLevelsWhereTheyCannotBe_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString withoutSvg = u"%1 gibt es nur zusammen mit --svg"_s;
    const QString withAnimation =
        u"%1 gibt es nicht zusammen mit --animate: eine Animation zeichnet alle Ebenen gleich"_s;
    QTest::newRow("--levels without --svg")
        << QStringList{u"--levels"_s, u"3"_s, u"30"_s, u"0.5"_s} << withoutSvg.arg(u"--levels"_s);
    QTest::newRow("--level-widths without --svg")
        << QStringList{u"--level-widths"_s, u"3"_s, u"30"_s, u"0.5"_s}
        << withoutSvg.arg(u"--level-widths"_s);
    QTest::newRow("--levels with --animate")
        << QStringList{u"--svg"_s, u"--animate"_s, u"5"_s, u"--levels"_s, u"3"_s, u"30"_s, u"0.5"_s}
        << withAnimation.arg(u"--levels"_s);
    QTest::newRow("--level-widths with --animate, reading")
        << QStringList{u"--svg"_s, u"--level-widths"_s, u"--animate=2"_s, u"-"_s}
        << withAnimation.arg(u"--level-widths"_s);
    QTest::newRow("--levels with a value")
        << QStringList{u"--svg"_s, u"--levels=3"_s, u"3"_s, u"30"_s, u"0.5"_s}
        << u"Unbekannte Option '--levels=3'"_s;
}

void LevelsTest::refusesLevelsWhereTheyCannotBe()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ToolRun run = runTool(arguments, "VW 1\nRW 1\n");
    QVERIFY2(run.err.startsWith(message + u".\nAufruf: "_s), qPrintable(run.err));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 2);
}

void LevelsTest::rendersInRsvg_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("colours") << QStringList{u"--levels"_s} << 8 << true;
    QTest::newRow("widths") << QStringList{u"--level-widths"_s} << 8 << false;
    QTest::newRow("both") << QStringList{u"--levels"_s, u"--level-widths"_s} << 8 << true;
    // libxml2 refused pictures of more than about 10 MB once.
    QTest::newRow("both, more than 15 MB")
        << QStringList{u"--levels"_s, u"--level-widths"_s} << 18 << false;
}

// rsvg-convert draws the pictures without a word, every level's colour in it.
void LevelsTest::rendersInRsvg()
{
    QFETCH(QStringList, options);
    QFETCH(int, depth);
    QFETCH(bool, coloured);
    const QString renderer = QStandardPaths::findExecutable(u"rsvg-convert"_s);
    if (renderer.isEmpty()) {
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    }
    QTemporaryDir files;
    ToolCall call;
    call.outputFile = files.filePath(u"tree.svg"_s);
    call.arguments =
        QStringList{u"--svg"_s} + options +
        QStringList{QString::number(depth), u"30"_s, depth > 10 ? u"0.95"_s : u"0.7"_s};
    QCOMPARE(runToolScript(u"exec timeout 60 \"$0\" \"$@\""_s, call).exitCode, 0);
    QFile svg(call.outputFile);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    for (const QByteArray &item : svg.readAll().split('<')) {
        QVERIFY2(item.size() + 1 < 250, item.constData());
    }

    // Twice the size, so that every line has pixels of its own colour in its middle.
    QProcess rsvg;
    rsvg.start(renderer, {u"-z"_s, u"2"_s, u"-b"_s, u"white"_s, u"-o"_s,
                          files.filePath(u"tree.png"_s), call.outputFile});
    QVERIFY(rsvg.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(rsvg.readAllStandardError()), QString());
    QCOMPARE(rsvg.exitCode(), 0);
    const QImage png(files.filePath(u"tree.png"_s));
    QCOMPARE(png.size(), QSize(1600, 1600));
    if (coloured) {
        const std::map<QRgb, int> colours = coloursOf(png);
        for (int level = 1; level <= depth; ++level) {
            QVERIFY2(pixelsOf(colours, LevelLooks::colourOf(level)) > 20,
                     qPrintable(QString::number(level)));
        }
    }
}

QTEST_GUILESS_MAIN(LevelsTest)
#include "LevelsTest.moc"
