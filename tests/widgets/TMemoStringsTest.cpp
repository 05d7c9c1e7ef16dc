// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/TMemo.h"

#include "runtime/Exception.h"

#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

// Checks how lines are added to a memo through its Lines object and what the widget then holds.
// Each test prepares the text, adds a line and compares the plain text, the line count or the
// caret. A line that would exceed the text limit must raise an exception and leave the text
// untouched.
class TMemoStringsTest : public QObject
{
    Q_OBJECT

private slots:
    void appendsLinesAtTheEnd_data();
    void appendsLinesAtTheEnd();
    void leavesTheCaretOnTheEmptyLastLine();
    void takesALineWholeOrNotAtAll_data();
    void takesALineWholeOrNotAtAll();
};

void TMemoStringsTest::appendsLinesAtTheEnd_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty") << "" << 0 << "VW 30\n";
    QTest::newRow("ending with a line end") << "DL 45\n" << 1 << "DL 45\nVW 30\n";
    // Text a user typed without a final line end: the new line gets a line of its own.
    QTest::newRow("typed without line end") << "abc" << 1 << "abc\nVW 30";
    // Two line ends make two empty lines; the empty rest after the last line end is not counted,
    // or this would be 3.
    QTest::newRow("empty lines typed") << "\n\n" << 2 << "\n\nVW 30\n";
}

void TMemoStringsTest::appendsLinesAtTheEnd()
{
    QFETCH(QString, before);
    QFETCH(int, countBefore);
    QFETCH(QString, after);

    TMemo memo;
    memo.setPlainText(before);
    QCOMPARE(memo.Lines().Count(), countBefore);
    memo.Lines().Add(u"VW 30"_s);
    QCOMPARE(memo.toPlainText(), after);
    QCOMPARE(memo.Lines().Count(), countBefore + 1);
}

void TMemoStringsTest::leavesTheCaretOnTheEmptyLastLine()
{
    TMemo memo;
    memo.Lines().Add(u"VW 30"_s);
    memo.Lines().Add(u"RW 30"_s);
    // The text is now two lines of five letters with a line end each, so the caret stands at
    // position 12, in the third block, which is number 2 counted from zero.
    QCOMPARE(memo.textCursor().position(), memo.toPlainText().size());
    QCOMPARE(memo.textCursor().block().text(), QString());
    QCOMPARE(memo.textCursor().blockNumber(), 2);
}

void TMemoStringsTest::takesALineWholeOrNotAtAll_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("lineEnds");
    QTest::addColumn<bool>("fits");

    // The text area holds 65,535 characters, each line end counting as CR LF, and what a
    // user typed counts too. A new line "VW 30" takes 7.
    QTest::newRow("exactly full") << 65535 - 7 - 2 << 1 << true;
    QTest::newRow("one too many") << 65535 - 7 - 1 << 1 << false;
    // 63,528 letters, 2,000 for the line ends and 7 for the new line make exactly 65,535.
    QTest::newRow("line ends count twice") << 65535 - 7 - 2000 << 1000 << true;
    // One letter more makes 65,536. Counted once each, the line ends would give only 64,536 and
    // the line would wrongly fit.
    QTest::newRow("line ends count twice, one too many") << 65535 - 7 - 1999 << 1000 << false;
}

void TMemoStringsTest::takesALineWholeOrNotAtAll()
{
    QFETCH(int, letters);
    QFETCH(int, lineEnds);
    QFETCH(bool, fits);

    TMemo memo;
    // The line ends come last, so the new line starts on the empty last line and brings its own
    // line end.
    memo.setPlainText(QString(letters, u'x') + QString(lineEnds, u'\n'));
    const QString before = memo.toPlainText();

    if (fits) {
        memo.Lines().Add(u"VW 30"_s);
        QCOMPARE(memo.toPlainText(), before + u"VW 30\n"_s);
        return;
    }
    try {
        memo.Lines().Add(u"VW 30"_s);
        QFAIL("the line was taken");
    } catch (const runtime::EOutOfResources &error) {
        QCOMPARE(error.message(), u"Kann Zeile nicht einfügen"_s);
    }
    // Reached only after the expected exception; it shows that no part of the line was inserted
    // before the refusal.
    QCOMPARE(memo.toPlainText(), before);
}

BAUM_WIDGET_TEST_MAIN(TMemoStringsTest)
#include "TMemoStringsTest.moc"
