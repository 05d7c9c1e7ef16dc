// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowPlacement.h"

#include <QTest>

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsAsMuchOfTheWindowInSightAsCanBe_data();
    void keepsAsMuchOfTheWindowInSightAsCanBe();
    void placesASecondWindowBesideTheFirst_data();
    void placesASecondWindowBesideTheFirst();
};

void WindowPlacementTest::keepsAsMuchOfTheWindowInSightAsCanBe_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    const QRect screen(0, 0, 1024, 768);
    const QRect belowAPanel(0, 27, 1024, 741);
    QTest::newRow("inside") << QRect(200, 99, 679, 483) << screen << QPoint(200, 99);
    QTest::newRow("filling the area") << QRect(0, 0, 1024, 768) << screen << QPoint(0, 0);
    QTest::newRow("beyond the right edge") << QRect(600, 99, 679, 483) << screen << QPoint(345, 99);
    QTest::newRow("beyond the bottom edge")
        << QRect(200, 400, 679, 483) << screen << QPoint(200, 285);
    QTest::newRow("left of and above the area")
        << QRect(-50, -10, 679, 483) << screen << QPoint(0, 0);
    QTest::newRow("under a panel") << QRect(200, 10, 679, 483) << belowAPanel << QPoint(200, 27);
    // 1920 by 1080 scaled by two: 960 by 540 for the window, which fits when it moves up.
    QTest::newRow("scaled, fits") << QRect(200, 99, 679, 483) << QRect(0, 0, 960, 540)
                                  << QPoint(200, 57);
    // 1024 by 768 scaled by two: the top-left corner where the controls are is seen.
    QTest::newRow("scaled, too small")
        << QRect(200, 99, 679, 483) << QRect(0, 0, 512, 384) << QPoint(0, 0);
    QTest::newRow("too wide only")
        << QRect(200, 99, 679, 483) << QRect(0, 27, 640, 741) << QPoint(0, 27);
    QTest::newRow("too high only")
        << QRect(200, 99, 679, 483) << QRect(100, 50, 1024, 400) << QPoint(100, 50);
    QTest::newRow("second screen")
        << QRect(1100, 700, 679, 483) << QRect(1024, 0, 1280, 1024) << QPoint(1100, 541);
}

void WindowPlacementTest::keepsAsMuchOfTheWindowInSightAsCanBe()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);

    QCOMPARE(placedWithin(window, area), QRect(placed, window.size()));
}

// The main window's outer bounds and, inside it, its button and text area; the drawing
// window asks for 540 by 640 outer pixels and needs 450 by 380.
void WindowPlacementTest::placesASecondWindowBesideTheFirst_data()
{
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");

    const QRect main(200, 99, 679, 483);
    QTest::newRow("right of the window")
        << main << QRect(0, 0, 1920, 1080) << QRect(887, 99, 540, 640);
    QTest::newRow("left of the window, where the right has no room")
        << QRect(1241, 99, 679, 483) << QRect(0, 0, 1920, 1080) << QRect(693, 99, 540, 640);
    QTest::newRow("right of the text area, over the fields")
        << main << QRect(0, 0, 1280, 1024) << QRect(404, 99, 540, 640);
    QTest::newRow("right of the text area on a projector")
        << main << QRect(0, 0, 1024, 768) << QRect(404, 99, 540, 640);
    QTest::newRow("higher than the window, where the area is low")
        << main << QRect(0, 0, 1280, 720) << QRect(404, 80, 540, 640);
    QTest::newRow("below a panel") << main << QRect(0, 27, 1024, 741) << QRect(404, 99, 540, 640);
    // 1600 by 1000 scaled by two: narrower than it asks, and as high as the area.
    QTest::newRow("the room beside the text area, no more")
        << QRect(121, 17, 679, 483) << QRect(0, 0, 800, 500) << QRect(325, 0, 475, 500);
    QTest::newRow("right beside the text area, where the gap has no room")
        << QRect(121, 17, 679, 483) << QRect(0, 0, 770, 500) << QRect(320, 0, 450, 500);
    // 1024 by 768 scaled by two: no side has room; the right edge covers the least.
    QTest::newRow("no room anywhere")
        << QRect(0, 0, 679, 483) << QRect(0, 0, 512, 384) << QRect(62, 0, 450, 380);
    QTest::newRow("no room anywhere, the text area on the right")
        << QRect(300, 0, 679, 483) << QRect(0, 0, 512, 384) << QRect(0, 0, 450, 380);
}

void WindowPlacementTest::placesASecondWindowBesideTheFirst()
{
    QFETCH(QRect, other);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    // Button1 and Memo1 with their frames, from the window's outer top-left corner.
    const QRect keepInSight = QRect(26, 31, 170, 354).translated(other.topLeft());

    QCOMPARE(placedBeside(other, keepInSight, QSize(540, 640), QSize(450, 380), area, 8), placed);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
