// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/WrappedText.h"

#include "runtime/Messages.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// A white sheet of the label's size in the screen's pixels.
QImage sheetFor(const QWidget *label)
{
    QImage sheet(label->size() * label->devicePixelRatioF(), QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(label->devicePixelRatioF());
    sheet.fill(Qt::white);
    return sheet;
}

// The text as the label paints it, without its background.
QImage rendered(QWidget *label)
{
    QImage sheet = sheetFor(label);
    label->render(&sheet, QPoint(), QRegion(), QWidget::DrawChildren);
    return sheet;
}

// Whether the last character of the label's text is seen: the picture changes without it.
bool showsTheLastCharacter(QLabel *label)
{
    const QString text = label->text();
    const QImage whole = rendered(label);
    label->setText(text.chopped(1)); // the label keeps its size until the next layout pass
    const QImage cut = rendered(label);
    label->setText(text);
    return whole != cut;
}

// The text as a document lays it out and draws it in the label's width and font: paragraphs
// at the line feeds, each wrapped between words where possible and inside words where not.
QImage drawnAsDocument(QTextDocument &document, const QString &text, const QLabel *label)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    QTextOption wrapped;
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapped);
    document.setPlainText(text);
    document.setTextWidth(label->width());
    QImage sheet = sheetFor(label);
    QPainter painter(&sheet);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, label->palette().color(label->foregroundRole()));
    document.documentLayout()->draw(&painter, context);
    return sheet;
}

} // namespace

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheWholeMessage_data();
    void showsTheWholeMessage();
    void looksLikeAClassicMessageBox();
    void tellsScreenReadersWhatItShows();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void measuresTheTextItShowsNow();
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
    QTest::newRow("long words") << runtime::formatMessage(
                                       runtime::Msg::InvalidFloat,
                                       {u"Startlänge Verkleinerungsfaktor "_s.repeated(6)}) +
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
    QLabel *message = shown.first();
    QCOMPARE(message->text(), text);
    QVERIFY(box.rect().contains(QRect(message->mapTo(&box, QPoint()), message->size())));
    QVERIFY(showsTheLastCharacter(message)); // the period included
    // The label paints what a text document makes of the text in its width.
    QTextDocument document;
    const QImage drawn = drawnAsDocument(document, text, message);
    QVERIFY2(document.idealWidth() <= message->width(),
             qPrintable(u"%1 > %2"_s.arg(document.idealWidth()).arg(message->width())));
    QVERIFY2(document.size().height() <= message->height(),
             qPrintable(u"%1 > %2"_s.arg(document.size().height()).arg(message->height())));
    QCOMPARE(rendered(message), drawn);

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

namespace {

// Every role and name in the accessibility tree below `node`.
void collectTree(QAccessibleInterface *node, QList<std::pair<QAccessible::Role, QString>> &found)
{
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface *child = node->child(index);
        found.append({child->role(), child->text(QAccessible::Name)});
        collectTree(child, found);
    }
}

} // namespace

// An alert under its caption with the stop image named, the message once and the button.
void ErrorBoxTest::tellsScreenReadersWhatItShows()
{
    const QString text = u"Stapelüberlauf."_s;
    ErrorBox box(u"baumprotokoll"_s, text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(alert->text(QAccessible::Name), u"baumprotokoll"_s);
    QList<std::pair<QAccessible::Role, QString>> tree;
    collectTree(alert, tree);
    QStringList texts{alert->text(QAccessible::Name), alert->text(QAccessible::Description),
                      alert->text(QAccessible::Value)};
    for (const auto &[role, name] : tree) {
        texts.append(name);
    }
    QCOMPARE(texts.count(text), 1);
    QVERIFY2(tree.contains({QAccessible::Graphic, u"Fehler"_s}), qPrintable(texts.join(u'|')));
    QVERIFY(tree.contains({QAccessible::Button, u"OK"_s}));
    QTest::keyClick(&box, Qt::Key_Return);
}

void ErrorBoxTest::staysOnTheScreen_data()
{
    QTest::addColumn<QPoint>("ownerCorner");

    // Where the window that the box belongs to lies, as a share of the screen.
    QTest::newRow("owner in the middle") << QPoint(1, 1);
    QTest::newRow("owner at the bottom right") << QPoint(2, 2);
    QTest::newRow("owner at the top left") << QPoint(0, 0);
}

// The box is centred on the window it belongs to, but all of it stays on the screen.
void ErrorBoxTest::staysOnTheScreen()
{
    QFETCH(QPoint, ownerCorner);

    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    owner.resize(screen.width() / 2, screen.height() / 2);
    const QPoint centre(screen.x() + screen.width() * ownerCorner.x() / 2,
                        screen.y() + screen.height() * ownerCorner.y() / 2);
    owner.move(centre - QPoint(owner.width() / 2, owner.height() / 2));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ErrorBox box(u"baumprotokoll"_s,
                 runtime::formatMessage(runtime::Msg::InvalidFloat, {QString(300, u'x')}) + u'.',
                 &owner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(screen.contains(box.frameGeometry()),
             qPrintable(QDebug::toString(box.frameGeometry()) + u" outside "_s +
                        QDebug::toString(screen)));
    QTest::keyClick(&box, Qt::Key_Return);
}

// The message keeps the sizes it measured only while its text and font stay: a larger font
// or a longer text, once measured, gives the sizes of what it shows now.
void ErrorBoxTest::measuresTheTextItShowsNow()
{
    QWidget owner;
    WrappedText message(u"Stapelüberlauf."_s, &owner);
    message.setWrapWidth(200);
    const QSize usual = message.sizeHint();
    const int usualHeight = message.heightForWidth(60);

    QFont larger = message.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    message.setFont(larger);
    QVERIFY(message.sizeHint().width() > usual.width());
    QVERIFY(message.heightForWidth(60) > usualHeight);

    message.setFont(QFont());
    QCOMPARE(message.sizeHint(), usual);
    message.setText(u"Stapelüberlauf. Stapelüberlauf."_s);
    QVERIFY(message.sizeHint().width() > usual.width());
    QVERIFY(message.heightForWidth(60) > usualHeight);
}

BAUM_WIDGET_TEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
