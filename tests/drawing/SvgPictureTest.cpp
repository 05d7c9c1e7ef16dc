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
using drawing::SvgPicture;

namespace {

struct Move
{
    Point from;
    Point to;
    bool walksBack = false;
};

// The path elements of the picture of `moves`, each as its data.
QStringList pathsOf(const QList<Move> &moves)
{
    drawing::DrawingBounds bounds;
    for (const Move &move : moves) {
        bounds.moved(move.from, move.to, move.walksBack);
    }
    drawing::ByteArraySink output;
    SvgPicture picture(output);
    picture.begin(bounds);
    for (const Move &move : moves) {
        picture.moved(move.from, move.to, move.walksBack);
    }
    picture.finish();
    static const QRegularExpression path(u"<path d=\"([^\"]*)\"/>"_s);
    QStringList paths;
    for (const QRegularExpressionMatch &match :
         path.globalMatch(QString::fromUtf8(output.bytes()))) {
        paths.append(match.captured(1));
    }
    return paths;
}

// A zigzag of `count` lines, each continuing the one before.
QList<Move> zigzag(int count)
{
    QList<Move> moves;
    Point at;
    for (int i = 0; i < count; ++i) {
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
};

void SvgPictureTest::writesEachLineOnce_data()
{
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("nothing") << QList<Move>{} << QStringList{};
    QTest::newRow("a line") << QList<Move>{{{0, 0}, {0, -10}}} << QStringList{u"M0 0L0 -10"_s};
    QTest::newRow("a line that goes on") << QList<Move>{{{0, 0}, {0, -10}}, {{0, -10}, {5, -10}}}
                                         << QStringList{u"M0 0L0 -10L5 -10"_s};
    QTest::newRow("a walk back is not drawn again, and the next line starts anew")
        << QList<Move>{{{0, 0}, {0, -10}}, {{0, -10}, {0, 0}, true}, {{0, 0}, {5, 0}}}
        << QStringList{u"M0 0L0 -10M0 0L5 0"_s};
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
    QVERIFY(paths.size() > 10);
    qsizetype lines = 0;
    QString end = u"0 0"_s;
    for (const QString &path : paths) {
        const qsizetype element = (u"<path d=\"\"/>\n"_s + path).toUtf8().size();
        QVERIFY2(element < qsizetype{SvgPicture::kLongestItem}, qPrintable(path));
        QVERIFY2(path.startsWith(u'M' + end + u'L'), qPrintable(path));
        QVERIFY(!path.mid(1).contains(u'M'));
        const QStringList points = path.mid(1).split(u'L');
        lines += points.size() - 1;
        end = points.last();
    }
    QCOMPARE(lines, 1000);
}

QTEST_APPLESS_MAIN(SvgPictureTest)
#include "SvgPictureTest.moc"
