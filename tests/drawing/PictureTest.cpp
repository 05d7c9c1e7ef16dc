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

// What the drawing window saves: the picture of its model of `protocol`.
QByteArray windowPicture(const QByteArray &protocol, bool *backAtStart = nullptr)
{
    const drawing::ProtocolModel model(protocol, U'.');
    drawing::ByteArraySink picture;
    drawing::ModelSource source(model);
    drawing::draw(source, *drawing::makeWriter(PictureFormat::Svg, picture));
    if (backAtStart != nullptr) {
        *backAtStart = source.isBackAtStart();
    }
    return picture.bytes();
}

QByteArray treePicture(std::int32_t depth, const QString &length, const QString &factor,
                       PictureFormat format)
{
    drawing::ByteArraySink picture;
    drawing::TreeSource source(depth, runtime::textToFloat(length, U'.'),
                               runtime::textToFloat(factor, U'.'), U'.');
    drawing::draw(source, *drawing::makeWriter(format, picture, {2.5}));
    return picture.bytes();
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
    void refusesAnAnimationTooLong();
};

void PictureTest::savesTheToolsPicture_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("the worked example") << (workedExample().join(u'\n') + u'\n').toUtf8() << true;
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
    QTest::newRow("the worked example") << (workedExample().join(u'\n') + u'\n').toUtf8() << true;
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
    QTest::newRow("animated") << 6 << u"0.7"_s << PictureFormat::SvgAnimation;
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

QTEST_APPLESS_MAIN(PictureTest)
#include "PictureTest.moc"
