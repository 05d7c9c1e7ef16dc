// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Unclipped.h"
#include "common/WidgetTest.h"

#include "app/DrawingWindow.h"
#include "app/DrawingWindowOpener.h"
#include "app/U_io.h"

#include <QScreen>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using app::DrawingWindow;

namespace {

// A control's outer bounds on the screen, with the frame the form draws around it.
QRect onScreen(const QWidget &control)
{
    return QRect(control.mapToGlobal(QPoint()), control.size()).adjusted(-1, -1, 1, 1);
}

} // namespace

// The drawing window on the screen that the test is run with (the offscreen platform's screen,
// QT_SCALE_FACTOR): wholly inside the screen's available area, as large as its controls need,
// and beside the text area and the button, not over them, wherever the screen has room for its
// smallest size there. BAUM_EXPECT_BESIDE=1 says that the screen has that room.
class DrawingScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsTheTextAreaInSight();
    void fitsItsControlsInAWideFont();

private:
    DrawingWindow &open();

    std::unique_ptr<TForm1> form_;
    app::DrawingWindowOpener *opener_ = nullptr;
};

void DrawingScreenTest::init()
{
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    opener_ = new app::DrawingWindowOpener(*form_, *form_->Memo1, U'.');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void DrawingScreenTest::cleanup()
{
    Form1 = nullptr;
    form_.reset();
    QApplication::setFont(QFont());
}

DrawingWindow &DrawingScreenTest::open()
{
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow *window = opener_->window();
    [window] { QVERIFY(window != nullptr && QTest::qWaitForWindowActive(window)); }();
    return *window;
}

void DrawingScreenTest::keepsTheTextAreaInSight()
{
    DrawingWindow &window = open();
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame),
             qPrintable(QDebug::toString(frame) + u" outside "_s + QDebug::toString(area)));
    QTRY_COMPARE(firstClipped(window), QString());

    // Room for the smallest window right of the text area, or beside the whole main window.
    const QSize least = window.minimumSize() + (frame.size() - window.size());
    const QRect main = form_->frameGeometry();
    const QRect memo = onScreen(*form_->Memo1);
    const QRect button = onScreen(*form_->Button1);
    const bool room =
        least.height() <= area.height() && (area.right() - memo.right() >= least.width() ||
                                            area.right() - main.right() >= least.width() ||
                                            main.left() - area.left() >= least.width());
    qInfo("%s: %s, the smallest window %dx%d", qPrintable(QDebug::toString(area)),
          room ? "room beside the text area" : "no room beside the text area", least.width(),
          least.height());
    if (qEnvironmentVariableIntValue("BAUM_EXPECT_BESIDE") == 1) {
        QVERIFY(room);
    }
    if (room) {
        QVERIFY2(!frame.intersects(memo) && !frame.intersects(button),
                 qPrintable(QDebug::toString(frame) + u" over the text area at "_s +
                            QDebug::toString(memo)));
    }
    // The main window as it was designed for this screen.
    QCOMPARE(form_->frameGeometry().size(), QSize(679, 483));
}

// A desktop's font wider than the usual one: the window grows so that no label is cut, and
// stays on the screen where the screen has room for it.
void DrawingScreenTest::fitsItsControlsInAWideFont()
{
    QFont wide(u"DejaVu Sans"_s, 11, QFont::Bold);
    wide.setLetterSpacing(QFont::PercentageSpacing, 110);
    QApplication::setFont(wide);
    DrawingWindow &window = open();
    QTRY_COMPARE(firstClipped(window), QString());
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        QVERIFY2(area.contains(frame),
                 qPrintable(QDebug::toString(frame) + u" outside "_s + QDebug::toString(area)));
    } else {
        QCOMPARE(frame.topLeft(), area.topLeft());
    }
}

BAUM_WIDGET_TEST_MAIN(DrawingScreenTest)
#include "DrawingScreenTest.moc"
