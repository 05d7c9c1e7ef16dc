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

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
