// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/TEdit.h"
#include "widgets/TForm.h"

#include <QFontMetrics>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A form as a description would define it, with one control, read and adapted to the screen.
class DescribedForm : public TForm
{
public:
    DescribedForm(const QString &fontName, int fontHeight, int pixelsPerInch)
    {
        resize(679, 483);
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

int scaled(int edge, int textHeight)
{
    return static_cast<int>(std::lround(edge * textHeight / 16.0));
}

} // namespace

class TFormTest : public QObject
{
    Q_OBJECT

private slots:
    void adaptsItsLayoutToTheScreen_data();
    void adaptsItsLayoutToTheScreen();
};

void TFormTest::adaptsItsLayoutToTheScreen_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("pixelSize");

    // The designed font on the designed screen: nothing changes.
    QTest::newRow("as designed") << "System" << -13 << 96 << 14;
    // Designed on a screen of twice the resolution: the font shrinks, and the controls
    // with the font's text height.
    QTest::newRow("designed at 192 dpi") << "System" << -13 << 192 << 7;
    // Another font with another text height: the controls follow it.
    QTest::newRow("larger font") << "DejaVu Sans" << -28 << 96 << 28;
}

void TFormTest::adaptsItsLayoutToTheScreen()
{
    QFETCH(QString, fontName);
    QFETCH(int, fontHeight);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, pixelSize);

    const DescribedForm form(fontName, fontHeight, pixelsPerInch);
    QCOMPARE(form.font().pixelSize(), pixelSize);
    const int textHeight = QFontMetrics(form.font()).height();
    if (pixelSize == 14) {
        QCOMPARE(textHeight, 16);
    } else {
        QVERIFY(textHeight != 16);
    }
    const int left = scaled(24, textHeight);
    const int top = scaled(48, textHeight);
    QCOMPARE(form.control->geometry(),
             QRect(QPoint(left, top),
                   QPoint(scaled(24 + 121, textHeight) - 1, scaled(48 + 24, textHeight) - 1)));
    QCOMPARE(form.size(), QSize(679, 483)); // the window's own size is not scaled
}

BAUM_WIDGET_TEST_MAIN(TFormTest)
#include "TFormTest.moc"
