// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "app/U_io.h"

#include <QScreen>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The main window on the screen that the test is run with (the offscreen platform's screen,
// QT_SCALE_FACTOR): BAUM_EXPECTED_POSITION names where its outer top-left corner belongs.
class Form1ScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void isSeenFromItsTopLeftCorner();
};

void Form1ScreenTest::isSeenFromItsTopLeftCorner()
{
    const QStringList expected = qEnvironmentVariable("BAUM_EXPECTED_POSITION").split(u',');
    QCOMPARE(expected.size(), 2);
    const QPoint position(expected[0].toInt(), expected[1].toInt());

    const auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QRect available = form->screen()->availableGeometry();
    QCOMPARE(form->frameGeometry(), QRect(position, QSize(679, 483)));
    for (const QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(available.contains(onScreen),
                 qPrintable(control->objectName() + u" at "_s + QDebug::toString(onScreen) +
                            u" outside "_s + QDebug::toString(available)));
    }
    Form1 = nullptr;
}

BAUM_WIDGET_TEST_MAIN(Form1ScreenTest)
#include "Form1ScreenTest.moc"
