// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/TMemo.h"

#include <QClipboard>
#include <QTextCursor>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A text of `length` characters with CR LF line ends: lines of 28 letters, the last one
// shorter, ending in letters.
QString textOfLength(int length)
{
    const QString line = QString(28, u'x') + u'\n';
    return line.repeated(length / 30) + QString(length % 30, u'x');
}

} // namespace

// The text area's capacity of 65,535 characters, line ends counting as CR LF, holds for what
// the user types and pastes as it does for the protocol.
class TMemoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void takesWhatTheUserAddsOnlyWithinItsCapacity_data();
    void takesWhatTheUserAddsOnlyWithinItsCapacity();

private:
    std::unique_ptr<TMemo> memo_;
};

void TMemoTest::init()
{
    memo_ = std::make_unique<TMemo>();
    memo_->resize(169, 313);
    memo_->show();
    QVERIFY(QTest::qWaitForWindowActive(memo_.get()));
}

void TMemoTest::cleanup()
{
    memo_.reset();
}

void TMemoTest::takesWhatTheUserAddsOnlyWithinItsCapacity_data()
{
    QTest::addColumn<int>("length");   // of the text before
    QTest::addColumn<int>("selected"); // the last letters of it are selected
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("key");       // typed after the paste, 0 for none
    QTest::addColumn<QString>("typed"); // the key's text, empty for the key's own
    QTest::addColumn<bool>("taken");

    const int full = 65535;
    const int none = 0;
    QTest::newRow("paste that fills it")
        << full - 10 << 0 << "0123456789" << none << QString() << true;
    QTest::newRow("paste one too long")
        << full - 10 << 0 << "0123456789A" << none << QString() << false;
    QTest::newRow("paste into the empty memo")
        << 0 << 0 << QString(70000, u'p') << none << QString() << false;
    QTest::newRow("pasted line end counts twice")
        << full - 5 << 0 << "ab\ncd" << none << QString() << false;
    QTest::newRow("pasted line end fits") << full - 6 << 0 << "ab\ncd" << none << QString() << true;
    QTest::newRow("CR LF pasted is one line end")
        << full - 6 << 0 << "ab\r\ncd" << none << QString() << true;
    QTest::newRow("lone CR is a line end too")
        << full - 5 << 0 << "ab\rcd" << none << QString() << false;
    QTest::newRow("paste over a selection") << full << 5 << "54321" << none << QString() << true;
    QTest::newRow("paste over a shorter selection")
        << full << 4 << "54321" << none << QString() << false;
    QTest::newRow("letter typed into a full memo")
        << full << 0 << "" << int(Qt::Key_A) << QString() << false;
    QTest::newRow("letter typed into the last place")
        << full - 1 << 0 << "" << int(Qt::Key_A) << QString() << true;
    QTest::newRow("Return in the last place")
        << full - 1 << 0 << "" << int(Qt::Key_Return) << QString() << false;
    QTest::newRow("Return in the last two places")
        << full - 2 << 0 << "" << int(Qt::Key_Return) << QString() << true;
    QTest::newRow("letter over a selection in a full memo")
        << full << 1 << "" << int(Qt::Key_A) << QString() << true;
    // U+1F333 DECIDUOUS TREE takes two places, a surrogate pair.
    const QString tree = u"\U0001F333"_s;
    QTest::newRow("astral letter typed into the last place")
        << full - 1 << 0 << "" << int(Qt::Key_unknown) << tree << false;
    QTest::newRow("astral letter typed into the last two places")
        << full - 2 << 0 << "" << int(Qt::Key_unknown) << tree << true;
}

void TMemoTest::takesWhatTheUserAddsOnlyWithinItsCapacity()
{
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    memo_->setPlainText(textOfLength(length));
    QCOMPARE(memo_->Lines().textLength(), length);
    QTextCursor cursor(memo_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, selected);
    memo_->setTextCursor(cursor);
    const QString before = memo_->toPlainText();

    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(memo_.get(), Qt::Key_V, Qt::ControlModifier);
    }
    if (key != 0 && typed.isEmpty()) {
        QTest::keyClick(memo_.get(), Qt::Key(key));
    } else if (key != 0) {
        QTest::sendKeyEvent(QTest::Click, memo_.get(), Qt::Key(key), typed, Qt::NoModifier);
    }
    const QString after = memo_->toPlainText();
    if (!taken) {
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before); // too long to print
        return;
    }
    QVERIFY(after != before);
    QVERIFY2(memo_->Lines().textLength() <= 65535,
             qPrintable(QString::number(memo_->Lines().textLength())));
}

BAUM_WIDGET_TEST_MAIN(TMemoTest)
#include "TMemoTest.moc"
