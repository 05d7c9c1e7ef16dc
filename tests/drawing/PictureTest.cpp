// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ByteArraySink.h"
#include "drawing/ModelSource.h"
#include "drawing/PictureFormat.h"
#include "drawing/PictureWriter.h"
#include "drawing/ProtocolModel.h"
#include "drawing/TreeSource.h"

#include "runtime/DecimalText.h"
#include "runtime/Exception.h"

#include "common/ProtocolText.h"
#include "common/ToolPicture.h"
#include "common/WorkedExample.h"

#include <QCryptographicHash>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using drawing::PictureFormat;

namespace {

// The picture, or the message of the error that stopped it.
template <class Draw> QByteArray pictureOrError(Draw draw)
{
    try {
        return draw();
    } catch (const runtime::Exception &error) {
        return "error: " + error.message().toUtf8();
    }
}

// What the drawing window saves: the picture of its model of `protocol`, of the levels up
// to `deepestLevel`.
QByteArray windowPicture(const QByteArray &protocol, const drawing::PictureOptions &options,
                         int deepestLevel = drawing::ModelSource::kEveryLevel,
                         bool *backAtStart = nullptr)
{
    const drawing::ProtocolModel model(protocol, U'.');
    drawing::ByteArraySink picture;
    drawing::ModelSource source(model, deepestLevel);
    drawing::draw(source, *drawing::makeWriter(PictureFormat::Svg, picture, options));
    if (backAtStart != nullptr) {
        *backAtStart = source.isBackAtStart();
    }
    return picture.bytes();
}

QByteArray windowPicture(const QByteArray &protocol, bool *backAtStart = nullptr)
{
    return windowPicture(protocol, {}, drawing::ModelSource::kEveryLevel, backAtStart);
}

QByteArray treePicture(std::int32_t depth, const QString &length, const QString &factor,
                       PictureFormat format, const drawing::PictureOptions &options = {2.5})
{
    drawing::ByteArraySink picture;
    drawing::TreeSource source(depth, runtime::textToFloat(length, U'.'),
                               runtime::textToFloat(factor, U'.'), U'.');
    drawing::draw(source, *drawing::makeWriter(format, picture, options));
    return picture.bytes();
}

drawing::PictureOptions inLevels(bool colours, bool widths)
{
    return {0, {colours, widths}};
}

// The largest protocol the text area holds: 9,362 lines of 5 characters and a line end.
const qsizetype kTextAreaLines = 9362;

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void savesTheToolsPicture_data();
    void savesTheToolsPicture();
    void tellsWhetherTheTurtleComesHome_data();
    void tellsWhetherTheTurtleComesHome();
    void drawsATreeAsItsProtocol_data();
    void drawsATreeAsItsProtocol();
    void drawsTheSameOnEveryProcessor_data();
    void drawsTheSameOnEveryProcessor();
    void refusesAnAnimationTooLong();
    void savesTheToolsPictureInLevels_data();
    void savesTheToolsPictureInLevels();
    void drawsATreeInLevelsAsItsProtocol_data();
    void drawsATreeInLevelsAsItsProtocol();
    void savesTheTreeOfALevel_data();
    void savesTheTreeOfALevel();
    void savesOnlyTheLevelsAsked();
};

void PictureTest::savesTheToolsPicture_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("the worked example") << workedExampleText() << true;
    QTest::newRow("depth 1") << protocolText(1, u"30"_s, u"0.5"_s) << true;
    QTest::newRow("factor 0") << protocolText(3, u"30"_s, u"0"_s) << true;
    QTest::newRow("a protocol that does not come home")
        << "VW 10\nDL 90\nVW 10\nDR 30\nVW 3.5\n"_ba << true;
    QTest::newRow("a protocol with an invalid line") << "VW 10\nDL 45\nabc\nVW 5\n"_ba << false;
    QTest::newRow("a line too long") << "VW 10\n"_ba + QByteArray(300, ' ') + '\n' << false;
    QTest::newRow("beyond the drawing's range") << "VW 1\nVW 1E19\n"_ba << false;
    QTest::newRow("the largest protocol the text area holds")
        << protocolText(12, u"30"_s, u"1"_s, kTextAreaLines) << true;
    QTest::newRow("the same without the last line end")
        << protocolText(12, u"30"_s, u"1"_s, kTextAreaLines).chopped(1) << true;
    QTest::newRow("nothing") << QByteArray() << true;
}

// Byte for byte what `--svg -` writes for the same text, or the same refusal.
void PictureTest::savesTheToolsPicture()
{
    QFETCH(QByteArray, protocol);
    QFETCH(bool, drawn);
    const QByteArray tool = pictureOrError([&] { return toolPicture(protocol); });
    QCOMPARE(tool.startsWith("<?xml"), drawn);
    QCOMPARE(pictureOrError([&] { return windowPicture(protocol); }), tool);
}

void PictureTest::tellsWhetherTheTurtleComesHome_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<bool>("home");
    QTest::newRow("the worked example") << workedExampleText() << true;
    QTest::newRow("not home") << "VW 10\nDL 90\nVW 10\n"_ba << false;
    QTest::newRow("home by another way") << "VW 10\nDL 180\nVW 10\n"_ba << true;
    QTest::newRow("nothing") << QByteArray() << true;
    QTest::newRow("cut off inside the tree")
        << protocolText(12, u"30"_s, u"1"_s, kTextAreaLines) << false;
}

void PictureTest::tellsWhetherTheTurtleComesHome()
{
    QFETCH(QByteArray, protocol);
    QFETCH(bool, home);
    bool tool = !home;
    toolPicture(protocol, PictureFormat::Svg, {}, &tool);
    QCOMPARE(tool, home);
    bool window = !home;
    windowPicture(protocol, &window);
    QCOMPARE(window, home);
}

void PictureTest::drawsATreeAsItsProtocol_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<PictureFormat>("format");
    QTest::newRow("depth 3") << 3 << u"0.5"_s << PictureFormat::Svg;
    QTest::newRow("depth 9, 0.7") << 9 << u"0.7"_s << PictureFormat::Svg;
    QTest::newRow("factor above 1") << 5 << u"1.5"_s << PictureFormat::Svg;
    QTest::newRow("lengths that become 0") << 12 << u"0.1"_s << PictureFormat::Svg;
    // Branches of a factor of 1 meet where their places differ only beyond a double: a line
    // goes on there, or not, alike from the numbers and from the protocol read back.
    QTest::newRow("factor 1") << 12 << u"1"_s << PictureFormat::Svg;
    QTest::newRow("animated") << 6 << u"0.7"_s << PictureFormat::SvgAnimation;
    QTest::newRow("animated, factor 1") << 6 << u"1"_s << PictureFormat::SvgAnimation;
}

// The tool draws a tree without writing its protocol: the same picture as of the protocol.
void PictureTest::drawsATreeAsItsProtocol()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);
    QFETCH(PictureFormat, format);
    QCOMPARE(treePicture(depth, u"30"_s, factor, format),
             toolPicture(protocolText(depth, u"30"_s, factor), format, {2.5}));
}

void PictureTest::drawsTheSameOnEveryProcessor_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("lines");         // drawn, each an "L" in a path
    QTest::addColumn<QByteArray>("digest"); // the start of the picture's SHA-256

    const auto tree = [](std::int32_t depth, const QString &length, const QString &factor) {
        return treePicture(depth, length, factor, PictureFormat::Svg);
    };
    // Lengths whose texts are 0 on the first levels and grow into a drawing: a drawing
    // computed in the processor's own long double left them out on arm64.
    QTest::newRow("17 levels growing out of 0")
        << tree(17, u"11615286562709387307e-27"_s, u"3"_s) << 65536 << "5af65f13c8dcd6fb"_ba;
    QTest::newRow("18 levels growing out of 0")
        << tree(18, u"3871762187569795769e-27"_s, u"3"_s) << 131072 << "29281b57c4d16626"_ba;
    QTest::newRow("19 levels growing out of 0")
        << tree(19, u"12905873958565985896e-28"_s, u"3"_s) << 262144 << "a2badbdf3fb93c39"_ba;
    // A drawing of 10^18, written to ten digits of its size: the places differed in their
    // last digits between processors.
    QTest::newRow("a drawing of 10^18")
        << tree(9, u"1e18"_s, u"-0.7"_s) << 511 << "a3568b9184fd3fba"_ba;
    QTest::newRow("the same read back")
        << toolPicture(protocolText(9, u"1e18"_s, u"-0.7"_s)) << 511 << "a3568b9184fd3fba"_ba;
    QTest::newRow("animated, 10^17")
        << treePicture(7, u"1e17"_s, u"0.9"_s, PictureFormat::SvgAnimation) << 254
        << "e29b66152b2ea916"_ba;
    // A protocol written by hand, with turns of any size.
    const QByteArray byHand = "VW 10\nDL 30\nVW 7.25\nDR 0.5\nVW 3\nDL 1E30\nVW 2.5\n"
                              "DR 123.456789\nRW 4\nDL 359.9\nVW 1E-3\nRW 12\n"_ba;
    QTest::newRow("turns of any size") << toolPicture(byHand) << 7 << "8d24c065368c52d1"_ba;
    QTest::newRow("the same animated")
        << toolPicture(byHand, PictureFormat::SvgAnimation, {2.5}) << 7 << "72cf3a3847a1c91b"_ba;
}

// Every processor computes a picture in the same 80-bit arithmetic and writes the same bytes.
void PictureTest::drawsTheSameOnEveryProcessor()
{
    QFETCH(QByteArray, picture);
    QFETCH(int, lines);
    QFETCH(QByteArray, digest);
    QCOMPARE(picture.count('L'), lines);
    QCOMPARE(QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex().first(16),
             digest);
}

void PictureTest::refusesAnAnimationTooLong()
{
    const QString refusal =
        u"error: Das Protokoll ist für eine Animation zu lang: mehr als 20000 Zeilen"_s;
    QCOMPARE(pictureOrError(
                 [] { return treePicture(13, u"30"_s, u"0.5"_s, PictureFormat::SvgAnimation); }),
             refusal.toUtf8());
    QCOMPARE(pictureOrError([] {
                 return toolPicture(protocolText(13, u"30"_s, u"0.5"_s),
                                    PictureFormat::SvgAnimation);
             }),
             refusal.toUtf8());
}

void PictureTest::savesTheToolsPictureInLevels_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("widths");

    const QList<std::pair<const char *, QByteArray>> protocols{
        {"the worked example", workedExampleText()},
        {"depth 9", protocolText(9, u"30"_s, u"0.7"_s)},
        {"factor 0", protocolText(3, u"30"_s, u"0"_s)},
        {"an RW without a VW", "RW 5\nDL 45\nVW 2\nRW 2\nRW 3\n"_ba},
        {"not home", "VW 10\nDL 90\nVW 10\nDR 30\nVW 3.5\n"_ba},
        {"an invalid line", "VW 10\nDL 45\nabc\nVW 5\n"_ba},
        {"the largest protocol the text area holds",
         protocolText(12, u"30"_s, u"0.7"_s, kTextAreaLines)},
        {"twenty levels", protocolText(20, u"30"_s, u"0.5"_s, kTextAreaLines)},
    };
    for (const auto &[name, protocol] : protocols) {
        QTest::addRow("%s, colours", name) << protocol << true << false;
        QTest::addRow("%s, widths", name) << protocol << false << true;
        QTest::addRow("%s, both", name) << protocol << true << true;
    }
}

// The window's road (its model through ModelSource) and the tool's (`--svg --levels -`)
// give the same bytes in every level style.
void PictureTest::savesTheToolsPictureInLevels()
{
    QFETCH(QByteArray, protocol);
    QFETCH(bool, colours);
    QFETCH(bool, widths);
    const QByteArray tool = pictureOrError(
        [&] { return toolPicture(protocol, PictureFormat::Svg, inLevels(colours, widths)); });
    QCOMPARE(pictureOrError([&] { return windowPicture(protocol, inLevels(colours, widths)); }),
             tool);
    if (tool.startsWith("<?xml")) {
        QVERIFY(tool != toolPicture(protocol));
    }
}

void PictureTest::drawsATreeInLevelsAsItsProtocol_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("widths");
    QTest::newRow("depth 6, colours") << 6 << u"0.7"_s << true << false;
    QTest::newRow("depth 10, both") << 10 << u"0.7"_s << true << true;
    QTest::newRow("factor above 1, widths") << 5 << u"1.5"_s << false << true;
    QTest::newRow("lengths that become 0, both") << 12 << u"0.1"_s << true << true;
}

// `--svg --levels 6 30 0.7` and `6 30 0.7 | --svg --levels -` are the same picture.
void PictureTest::drawsATreeInLevelsAsItsProtocol()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);
    QFETCH(bool, colours);
    QFETCH(bool, widths);
    QCOMPARE(treePicture(depth, u"30"_s, factor, PictureFormat::Svg, inLevels(colours, widths)),
             toolPicture(protocolText(depth, u"30"_s, factor), PictureFormat::Svg,
                         inLevels(colours, widths)));
}

void PictureTest::savesTheTreeOfALevel_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<bool>("colours");
    QTest::newRow("0.7") << u"0.7"_s << false;
    QTest::newRow("0.7, colours") << u"0.7"_s << true;
    QTest::newRow("growing, colours") << u"1.5"_s << true;
}

// With the levels limited to k, the window saves the picture of the tree of depth k, framed
// as the tool frames that tree.
void PictureTest::savesTheTreeOfALevel()
{
    QFETCH(QString, factor);
    QFETCH(bool, colours);
    const QByteArray protocol = protocolText(7, u"30"_s, factor);
    for (int level = 1; level <= 8; ++level) {
        QCOMPARE(windowPicture(protocol, inLevels(colours, false), level),
                 treePicture(std::min(level, 7), u"30"_s, factor, PictureFormat::Svg,
                             inLevels(colours, false)));
    }
}

// The limit keeps the lines of the levels up to it, those drawn outside every call
// included, and frames them alone.
void PictureTest::savesOnlyTheLevelsAsked()
{
    const QByteArray protocol = "RW 5\nVW 10\nDL 90\nVW 20\nRW 20\nDR 90\nRW 10\n"_ba;
    QCOMPARE(windowPicture(protocol, {}, 0), toolPicture("RW 5\n"_ba));
    QCOMPARE(windowPicture(protocol, {}, 1), toolPicture("RW 5\nVW 10\nRW 10\n"_ba));
    QCOMPARE(windowPicture(protocol, {}, 2), toolPicture(protocol));
}

QTEST_APPLESS_MAIN(PictureTest)
#include "PictureTest.moc"
