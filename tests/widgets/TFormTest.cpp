// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/TEdit.h"
#include "widgets/TForm.h"

#include <QFontMetrics>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// A form as a description would define it, with one control, read and adapted to the screen.
class DescribedForm : public TForm
{
public:
    DescribedForm(const QString &fontName, int fontHeight, int pixelsPerInch,
                  const QRect &outerBounds = QRect(200, 99, 679, 483))
    {
        setDesignedPosition(outerBounds.topLeft());
        resize(outerBounds.size());
        setFontName(fontName);
        setFontHeight(fontHeight);
        setPixelsPerInch(pixelsPerInch);
        setTextHeight(16);
        control = new TEdit(this);
        control->setGeometry(24, 48, 121, 24);
        loaded();
    }

    TEdit *control;
};

} // namespace

class TFormTest : public QObject
{
    Q_OBJECT

private slots:
    void adaptsItsLayoutToTheScreen_data();
    void adaptsItsLayoutToTheScreen();
    void keepsItsWindowOnTheScreen_data();
    void keepsItsWindowOnTheScreen();
};

void TFormTest::adaptsItsLayoutToTheScreen_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QRect>("geometry");

    // The designed font on the designed screen: nothing changes.
    QTest::newRow("as designed") << "System" << -13 << 96 << 14 << 16 << QRect(24, 48, 121, 24);
    // Designed on a screen of twice the resolution: the font shrinks, and the control's
    // edges with the font's text height, 9/16: left 13.5 and bottom 40.5 round up.
    QTest::newRow("designed at 192 dpi")
        << "System" << -13 << 192 << 7 << 9 << QRect(14, 27, 68, 14);
    // Another font with another text height, 33/16: the edges follow it (right 299.06,
    // bottom 148.5).
    QTest::newRow("larger font") << "DejaVu Sans" << -28 << 96 << 28 << 33
                                 << QRect(50, 99, 249, 50);
}

void TFormTest::adaptsItsLayoutToTheScreen()
{
    QFETCH(QString, fontName);
    QFETCH(int, fontHeight);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, pixelSize);
    QFETCH(int, textHeight);
    QFETCH(QRect, geometry);

    const DescribedForm form(fontName, fontHeight, pixelsPerInch);
    QCOMPARE(form.font().pixelSize(), pixelSize);
    QCOMPARE(QFontMetrics(form.font()).height(), textHeight);
    QCOMPARE(form.control->geometry(), geometry);
    QCOMPARE(form.size(), QSize(679, 483)); // the window's own size is not scaled
}

void TFormTest::keepsItsWindowOnTheScreen_data()
{
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QPoint>("placed");

    // The tests' screen has 1024 by 768 pixels.
    QTest::newRow("fits as designed") << QRect(200, 99, 679, 483) << QPoint(200, 99);
    QTest::newRow("moved inside") << QRect(600, 400, 679, 483) << QPoint(345, 285);
    QTest::newRow("larger than the screen") << QRect(200, 99, 1200, 900) << QPoint(0, 0);
}

void TFormTest::keepsItsWindowOnTheScreen()
{
    QFETCH(QRect, designed);
    QFETCH(QPoint, placed);

    DescribedForm form(u"System"_s, -13, 96, designed);
    QCOMPARE(form.screen()->availableGeometry(), QRect(0, 0, 1024, 768));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry(), QRect(placed, designed.size()));
}

BAUM_WIDGET_TEST_MAIN(TFormTest)
#include "TFormTest.moc"
