// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgPicture.h"
#include "drawing/ByteArraySink.h"
#include "drawing/DrawingBounds.h"

#include "runtime/DecimalText.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using drawing::Point;
using drawing::Real;
using drawing::SvgPicture;

namespace {

// Checks the path elements that SvgPicture writes for a list of moves: their data, their look by
// level and their length in bytes. The moves are gone through twice, because the picture needs the
// bounds of the whole drawing before it begins: first into DrawingBounds, then into the picture
// between begin and finish. The path elements are then cut out of the written bytes. Some tests
// compare whole elements, others the path data alone or the number of lines in it. Unless a row
// says otherwise, a move is a drawn line on level 1.
struct Move
{
    Point from;
    Point to;
    bool walksBack = false;
    int level = 1;
};

// The path elements of the picture of `moves`, each whole.
QStringList elementsOf(const QList<Move> &moves, drawing::LevelStyle levels = {})
{
    drawing::DrawingBounds bounds;
    // The bounds have to come from the very moves drawn below, since the rounding of the numbers
    // and the stroke widths depend on the size of the drawing.
    for (const Move &move : moves) {
        bounds.moved(move.from, move.to, move.walksBack, move.level);
    }
    drawing::ByteArraySink output;
    SvgPicture picture(output, levels);
    picture.begin(bounds);
    for (const Move &move : moves) {
        picture.moved(move.from, move.to, move.walksBack, move.level);
    }
    picture.finish();
    // An element is taken up to its first closing angle bracket, which works as long as no
    // attribute contains one.
    static const QRegularExpression path(u"<path [^>]*>"_s);
    QStringList elements;
    for (const QRegularExpressionMatch &match :
         path.globalMatch(QString::fromUtf8(output.bytes()))) {
        elements.append(match.captured());
    }
    return elements;
}

// The path elements of the picture of `moves`, each as its data.
QStringList pathsOf(const QList<Move> &moves)
{
    // The pattern is anchored at both ends and allows the d attribute only. An element with a
    // stroke or a width gives an empty string here, so an unexpected look makes the comparison
    // fail.
    static const QRegularExpression data(u"^<path d=\"([^\"]*)\"/>$"_s);
    QStringList paths;
    for (const QString &element : elementsOf(moves)) {
        paths.append(data.match(element).captured(1));
    }
    return paths;
}

// A zigzag of `count` lines, each continuing the one before.
QList<Move> zigzag(int count)
{
    QList<Move> moves;
    Point at;
    for (int i = 0; i < count; ++i) {
        // The ends are (1, -1), (2, 0), (3, -1) and so on. No move walks back and each starts
        // where the last one ended, so only the length of a path is a reason to begin another.
        const Point to{at.x + 1, i % 2 == 0 ? drawing::Real{-1} : drawing::Real{0}};
        moves.append({at, to});
        at = to;
    }
    return moves;
}

} // namespace

class SvgPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void writesEachLineOnce_data();
    void writesEachLineOnce();
    void keepsEveryPathShort();
    void writesEachLevelInItsLook_data();
    void writesEachLevelInItsLook();
    void keepsEveryPathShortInEveryLook_data();
    void keepsEveryPathShortInEveryLook();
};

void SvgPictureTest::writesEachLineOnce_data()
{
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("nothing") << QList<Move>{} << QStringList{};
    QTest::newRow("a line") << QList<Move>{{{0, 0}, {0, -10}}} << QStringList{u"M0 0L0 -10"_s};
    // The second line starts where the first ended, so it adds just its end point, without a
    // second M.
    QTest::newRow("a line that goes on") << QList<Move>{{{0, 0}, {0, -10}}, {{0, -10}, {5, -10}}}
                                         << QStringList{u"M0 0L0 -10L5 -10"_s};
    // After the undrawn walk back the next line starts at (0, 0), while the path ended at (0,
    // -10). The M bridges that gap within the same element.
    QTest::newRow("a walk back is not drawn again, and the next line starts anew")
        << QList<Move>{{{0, 0}, {0, -10}}, {{0, -10}, {0, 0}, true}, {{0, 0}, {5, 0}}}
        << QStringList{u"M0 0L0 -10M0 0L5 0"_s};
    // The second move is 0.0000000001 long and both its ends are written as 0 -10, so it adds no
    // point; the third line still continues the path.
    QTest::newRow("a line too short to see")
        << QList<Move>{{{0, 0}, {0, -10}},
                       {{0, -10}, {0, runtime::textToFloat(u"-10.0000000001"_s, U'.')}},
                       {{0, -10}, {5, -10}}}
        << QStringList{u"M0 0L0 -10L5 -10"_s};
    // Ten significant digits of the size at any size: no digit below the resolution.
    QTest::newRow("a drawing of 10^17")
        << QList<Move>{{{0, 0}, {0, std::int64_t{-123456789012345678}}},
                       {{0, std::int64_t{-123456789012345678}}, {std::int64_t{5555555555}, 0}}}
        << QStringList{u"M0 0L0 -123456789000000000L5600000000 0"_s};
    // The size has eleven digits, so ten significant ones end at the tens: 12345678901 becomes
    // 12345678900, and the height of 4 becomes 0.
    QTest::newRow("a drawing of 10^10") << QList<Move>{{{0, 0}, {std::int64_t{12345678901}, 4}}}
                                        << QStringList{u"M0 0L12345678900 0"_s};
}

void SvgPictureTest::writesEachLineOnce()
{
    QFETCH(QList<Move>, moves);
    QFETCH(QStringList, paths);
    QCOMPARE(pathsOf(moves), paths);
}

// Every path element is shorter than the 250 bytes that libxml2 takes in one piece, and the
// paths hold every line in order: a path that ends starts the next one where it ended.
void SvgPictureTest::keepsEveryPathShort()
{
    const QStringList paths = pathsOf(zigzag(1000));
    // Without this check a single long path would go unnoticed until the length test; it makes
    // sure that the 1000 lines really are split.
    QVERIFY(paths.size() > 10);
    qsizetype lines = 0;
    QString end = u"0 0"_s;
    for (const QString &path : paths) {
        // The data came without its element, so the surrounding markup and the line end are added
        // back before the bytes are counted.
        const qsizetype element = (u"<path d=\"\"/>\n"_s + path).toUtf8().size();
        QVERIFY2(element < qsizetype{SvgPicture::kLongestItem}, qPrintable(path));
        QVERIFY2(path.startsWith(u'M' + end + u'L'), qPrintable(path));
        QVERIFY(!path.mid(1).contains(u'M'));
        // A path with n lines has n + 1 points, the first being the M point that repeats the end
        // of the path before; hence the minus 1 below.
        const QStringList points = path.mid(1).split(u'L');
        lines += points.size() - 1;
        end = points.last();
    }
    QCOMPARE(lines, 1000);
}

void SvgPictureTest::writesEachLevelInItsLook_data()
{
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("widths");
    QTest::addColumn<QStringList>("elements");

    // A drawing 10 units high is shown 10.4 units high in 800 pixels: the normal width of
    // 1.5 pixels, the group's, is 0.0195 units.
    const QList<Move> twoLevels{{{0, 0}, {0, -10}, false, 1}, {{0, -10}, {5, -10}, false, 2}};
    QTest::newRow("neither: one path")
        << twoLevels << false << false << QStringList{u"<path d=\"M0 0L0 -10L5 -10\"/>"_s};
    QTest::newRow("colours") << twoLevels << true << false
                             << QStringList{u"<path d=\"M0 0L0 -10\" stroke=\"#000000\"/>"_s,
                                            u"<path d=\"M0 -10L5 -10\" stroke=\"#e69f00\"/>"_s};
    QTest::newRow("widths: twice the normal on the trunk, 1.75 times below")
        << twoLevels << false << true
        << QStringList{u"<path d=\"M0 0L0 -10\" stroke-width=\"0.039\"/>"_s,
                       u"<path d=\"M0 -10L5 -10\" stroke-width=\"0.034125\"/>"_s};
    QTest::newRow("both")
        << twoLevels << true << true
        << QStringList{
               u"<path d=\"M0 0L0 -10\" stroke=\"#000000\" stroke-width=\"0.039\"/>"_s,
               u"<path d=\"M0 -10L5 -10\" stroke=\"#e69f00\" stroke-width=\"0.034125\"/>"_s};
    // Levels 1 and 9 have the same colour but not the same width. With colours alone the look does
    // not change and one path goes on; with widths a new path has to start at 0 -10.
    const QList<Move> firstAndNinth{{{0, 0}, {0, -10}, false, 1}, {{0, -10}, {5, -10}, false, 9}};
    QTest::newRow("the ninth level has the first one's colour, and goes on its path")
        << firstAndNinth << true << false
        << QStringList{u"<path d=\"M0 0L0 -10L5 -10\" stroke=\"#000000\"/>"_s};
    QTest::newRow("with widths, five eighths of the normal width from the eighth level on")
        << firstAndNinth << true << true
        << QStringList{
               u"<path d=\"M0 0L0 -10\" stroke=\"#000000\" stroke-width=\"0.039\"/>"_s,
               u"<path d=\"M0 -10L5 -10\" stroke=\"#000000\" stroke-width=\"0.0121875\"/>"_s};
    // Level 0 has a colour of its own but no stroke-width even with widths on, because the normal
    // width is inherited from the group.
    QTest::newRow("outside every call: grey, of the normal width")
        << QList<Move>{{{0, 0}, {0, -10}, false, 0}} << true << true
        << QStringList{u"<path d=\"M0 0L0 -10\" stroke=\"#808080\"/>"_s};
    QTest::newRow("a walk back is drawn in no look")
        << QList<Move>{{{0, 0}, {0, -10}, false, 1}, {{0, -10}, {0, 0}, true, 1}} << true << true
        << QStringList{u"<path d=\"M0 0L0 -10\" stroke=\"#000000\" stroke-width=\"0.039\"/>"_s};
}

void SvgPictureTest::writesEachLevelInItsLook()
{
    QFETCH(QList<Move>, moves);
    QFETCH(bool, colours);
    QFETCH(bool, widths);
    QFETCH(QStringList, elements);
    QCOMPARE(elementsOf(moves, {colours, widths}), elements);
}

void SvgPictureTest::keepsEveryPathShortInEveryLook_data()
{
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("widths");
    QTest::newRow("colours") << true << false;
    QTest::newRow("widths") << false << true;
    QTest::newRow("both") << true << true;
}

// With the longest numbers a picture has (those of a drawing of 10^18 units, whole numbers of
// 19 digits) and the looks' attributes, every path element is shorter than 250 bytes; all
// lines are drawn.
void SvgPictureTest::keepsEveryPathShortInEveryLook()
{
    QFETCH(bool, colours);
    QFETCH(bool, widths);
    QList<Move> moves;
    Point at;
    for (int i = 0; i < 2000; ++i) {
        // After 2000 steps x is -999999999999998000, still within the range of 10^18, while y
        // swings between 0 and nearly -10^18. The numbers thus get as long as they can.
        const Point to{at.x - std::int64_t{499999999999999},
                       i % 2 == 0 ? Real(std::int64_t{-999999999999999999}) : Real(0)};
        // The level rises by one every 50 lines, from 1 to 40, so paths have to end at changes of
        // look as well as at the length limit.
        moves.append({at, to, false, 1 + i / 50});
        at = to;
    }
    const QStringList elements = elementsOf(moves, {colours, widths});
    // Forty levels alone would give at most 40 elements, so more than 100 shows that paths are
    // also split for their length.
    QVERIFY(elements.size() > 100);
    qsizetype lines = 0;
    for (const QString &element : elements) {
        QVERIFY2((element + u'\n').toUtf8().size() < qsizetype{SvgPicture::kLongestItem},
                 qPrintable(element));
        // Each line has one end at the far y, so each element must contain it, rounded to ten
        // significant digits: a sign and 19 digits, the longest form.
        QVERIFY2(element.contains(u"-1000000000000000000"_s), qPrintable(element));
        // Each drawn line adds one capital L, and neither the attribute names nor the lower-case
        // colours contain that letter.
        lines += element.count(u'L');
    }
    QCOMPARE(lines, 2000);
}

// No application object is created; the tests run on plain values in memory.
QTEST_APPLESS_MAIN(SvgPictureTest)
#include "SvgPictureTest.moc"
