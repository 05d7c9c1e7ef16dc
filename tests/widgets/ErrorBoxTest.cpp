// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/WrappedText.h"

#include "runtime/Messages.h"

#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// How the text lies in `width` pixels: the height it takes and where its last line ends,
// laid out as a reader would wrap it, between words where possible, inside words where not.
struct Laid
{
    qreal height = 0;
    qreal widest = 0;
    int end = 0;
};

Laid layOut(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Laid laid;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        laid.height += line.height();
        laid.widest = std::max(laid.widest, line.naturalTextWidth());
        laid.end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return laid;
}

} // namespace

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheWholeMessage_data();
    void showsTheWholeMessage();
    void looksLikeAClassicMessageBox();
};

void ErrorBoxTest::showsTheWholeMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");

    QTest::newRow("short") << u"Stapelüberlauf."_s << false;
    // Quoted input is cut with the message at 255 characters; the period follows.
    QTest::newRow("one long word")
        << runtime::formatMessage(runtime::Msg::InvalidFloat, {QString(300, u'x')}) + u'.' << true;
    QTest::newRow("many words") << runtime::formatMessage(runtime::Msg::InvalidFloat,
                                                          {u"1 2 3 4 5 6 7 8 9 "_s.repeated(20)}) +
                                       u'.'
                                << true;
    QTest::newRow("lines of their own")
        << u"Exception EResNotFound in\nModul baumprotokoll bei 0000:1A2B.\n"
           u"Ressource TFORM1 nicht gefunden."_s
        << false;
}

void ErrorBoxTest::showsTheWholeMessage()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);

    ErrorBox box(u"baumprotokoll"_s, text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(box.width() <= screen.width(), qPrintable(QString::number(box.width())));
    QVERIFY(box.height() <= screen.height());
    if (wraps) { // wrapped within a message box's width
        QVERIFY2(box.width() * 3 >= screen.width() && box.width() * 2 <= screen.width(),
                 qPrintable(u"%1 of %2"_s.arg(box.width()).arg(screen.width())));
    }
    // Room for the caption beside a title bar's icon and its buttons.
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const QFontMetrics caption(captionFont);
    QVERIFY(box.width() >= caption.horizontalAdvance(u"baumprotokoll"_s) + 5 * caption.height());

    // One text shows the message, inside the box, and it holds all of it.
    QList<QLabel *> shown;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            shown.append(label);
        }
    }
    QCOMPARE(shown.size(), 1);
    const QLabel *message = shown.first();
    QCOMPARE(message->text(), text);
    QVERIFY(box.rect().contains(QRect(message->mapTo(&box, QPoint()), message->size())));
    const Laid laid = layOut(text, message->font(), message->width());
    QCOMPARE(laid.end, text.size()); // the period included
    QVERIFY2(laid.widest <= message->width(),
             qPrintable(u"%1 > %2"_s.arg(laid.widest).arg(message->width())));
    QVERIFY2(laid.height <= message->height(),
             qPrintable(u"%1 > %2"_s.arg(laid.height).arg(message->height())));

    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
}

void ErrorBoxTest::looksLikeAClassicMessageBox()
{
    ErrorBox box(u"baumprotokoll"_s, u"<b>Kann</b> Zeile nicht einfügen."_s, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    const auto *ok = qobject_cast<QPushButton *>(box.button(QMessageBox::Ok));
    QVERIFY(ok);
    QVERIFY(ok->icon().isNull());
    QVERIFY(ok->isDefault());
    const auto *message = box.findChild<WrappedText *>();
    QVERIFY(message);
    QCOMPARE(message->textFormat(), Qt::PlainText); // the tags are shown, not obeyed
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
}

BAUM_WIDGET_TEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
