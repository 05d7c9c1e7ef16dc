// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "widgets/WidgetMessages.h"

#include "runtime/Exception.h"

#include <QClipboard>
#include <QRegularExpression>

#include <new>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// Checks how the application object names itself and how it reports exceptions. An error that
// leaves a dispatched handler appears in a box under the program's title and the program goes on,
// while one that leaves the function given to run appears as an application error and ends it with
// exit code 1. Both tests feed the same numbered kinds of error through raiseError and compare the
// caption and text of the box that was answered. The remaining tests cover the title taken from a
// path, the main form's icon text and the box copied to the clipboard.
class TApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void takesItsTitleFromTheProgramFile_data();
    void takesItsTitleFromTheProgramFile();
    void namesTheMainFormsIconByItsTitle();
    void showsWhatLeavesAHandler_data();
    void showsWhatLeavesAHandler();
    void copiesTheErrorBoxAsABlock();
    void endsWithAnApplicationErrorOutsideEveryHandler_data();
    void endsWithAnApplicationErrorOutsideEveryHandler();
};

void TApplicationTest::takesItsTitleFromTheProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "/usr/bin/baumprotokoll"
                           << "baumprotokoll";
    // The first letter stays as it is and the rest becomes lower case; directories do not count.
    QTest::newRow("upper case") << "/opt/BAUM/BaumProtokoll"
                                << "Baumprotokoll";
    // The directory must go before the cut at the dot, since the path itself starts with one and
    // would leave an empty title.
    QTest::newRow("cut at the first dot") << "./Baum.Protokoll.bin"
                                          << "Baum";
    QTest::newRow("no directory") << "x"
                                  << "x";
}

void TApplicationTest::takesItsTitleFromTheProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::titleOf(path), title);
}

void TApplicationTest::namesTheMainFormsIconByItsTitle()
{
    QWidget *mainForm = nullptr;
    Application->createForm(mainForm);
    QWidget *second = nullptr;
    Application->createForm(second);
    // The first form created is the main form and takes the title, here the test program's own
    // name with all but its first letter in lower case. A later form gets no icon text.
    QCOMPARE(mainForm->windowIconText(), u"Tapplicationtest"_s);
    QCOMPARE(second->windowIconText(), QString());
}

void TApplicationTest::showsWhatLeavesAHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("program error") << 0 << u"'abc' ist kein gültiger Gleitkommawert."_s;
    QTest::newRow("standard exception") << 1 << u"kaputt."_s;
    QTest::newRow("out of memory") << 2 << u"Nicht genügend Arbeitsspeicher."_s;
    // The escape character and the line feed appear as visible codes, so an exception's text
    // cannot break the box's lines.
    QTest::newRow("control characters shown") << 3 << u"\\x1B[2J\\x0Akaputt."_s;
    QTest::newRow("something else") << 4 << u"Unbekannter Fehler."_s;
}

namespace {

// Raises an error of the kind that the rows of the tests below name.
[[noreturn]] void raiseError(int kind)
{
    // The rows of both tests refer to these numbers, so a changed case needs its rows changed too.
    // Every path throws, as the noreturn attribute demands; the default throws an int, which no
    // handler for std::exception catches.
    switch (kind) {
    case 0:
        throw runtime::EConvertError(runtime::Msg::InvalidFloat, {u"abc"_s});
    case 1:
        throw std::runtime_error("kaputt");
    case 2:
        throw std::bad_alloc();
    case 3:
        throw std::runtime_error("\x1B[2J\nkaputt");
    default:
        throw 42;
    }
}

} // namespace

void TApplicationTest::showsWhatLeavesAHandler()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    bool after = false;
    const AnsweredBox box = answeringErrorBoxes([&] {
        Application->dispatch([kind] { raiseError(kind); });
        // Reached only if dispatch returns normally; an exception passing through it would skip
        // this line and leave the flag false.
        after = true; // the program goes on
    });
    QVERIFY(box.shown);
    QCOMPARE(box.caption, u"Tapplicationtest"_s);
    QCOMPARE(box.text, text);
    QVERIFY(after);
}

void TApplicationTest::copiesTheErrorBoxAsABlock()
{
    ErrorBox box(u"baumprotokoll"_s, u"Kann Zeile nicht einfügen."_s, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QString dashes(27, u'-');
    // The empty string at the end of the list makes the joined text end with a line feed after the
    // last row of dashes.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringList({dashes, u"baumprotokoll"_s, dashes, u"Kann Zeile nicht einfügen."_s,
                          dashes, u"OK"_s, dashes, QString()})
                 .join(u'\n'));
}

// Only the program error names a module and an address; the other rows expect an empty module
// name, hence the two spaces, and 0000:0000. These are raw strings, so a doubled backslash in a
// pattern matches one backslash in the box's text.
void TApplicationTest::endsWithAnApplicationErrorOutsideEveryHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("program error")
        << -1
        << uR"(^Exception EOutOfResources in\nModul TApplicationTest bei [0-9A-F]{4}:[0-9A-F]{4}\.\n)"
           uR"(Kann Zeile nicht einfügen\.$)"_s;
    QTest::newRow("out of memory")
        << 2
        << uR"(^Exception EOutOfMemory in\nModul  bei 0000:0000\.\nNicht genügend Arbeitsspeicher\.$)"_s;
    QTest::newRow("control characters shown")
        << 3
        << uR"(^Exception std::exception in\nModul  bei 0000:0000\.\n\\x1B\[2J\\x0Akaputt\.$)"_s;
    QTest::newRow("something else")
        << 4 << uR"(^Exception Exception in\nModul  bei 0000:0000\.\nUnbekannter Fehler\.$)"_s;
}

void TApplicationTest::endsWithAnApplicationErrorOutsideEveryHandler()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);

    // Starts at a value other than the expected 1, so the comparison below proves that run
    // returned and set it.
    int exitCode = -1;
    const AnsweredBox box = answeringErrorBoxes([&] {
        exitCode = Application->run([kind] {
            // The negative kind belongs to this test alone and must be handled before raiseError,
            // whose default would throw an int for it. The thrown message has no final period; the
            // expected text has one.
            if (kind < 0) {
                throw runtime::EOutOfResources(
                    widgets::messageText(widgets::Msg::InsertLineFailed));
            }
            raiseError(kind);
        });
    });
    QCOMPARE(exitCode, 1);
    QVERIFY(box.shown);
    QCOMPARE(box.caption, u"Anwendungsfehler"_s);
    QVERIFY2(QRegularExpression(expected).match(box.text).hasMatch(), qPrintable(box.text));
}

BAUM_WIDGET_TEST_MAIN(TApplicationTest)
#include "TApplicationTest.moc"
