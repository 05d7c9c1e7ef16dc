// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"
#include "runtime/Exception.h"
#include "runtime/VisibleText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using runtime::Msg;

class MessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsInItsPlaces();
    void cutsToTheMessageLengthInCodePoints();
    void exceptionsCarryTheirTextAsUtf8();
    void showsInputVisibly_data();
    void showsInputVisibly();
    void shortensLongQuotesInTheirMiddle_data();
    void shortensLongQuotesInTheirMiddle();
    void shortensEveryLongQuoteAlike();
};

void MessagesTest::fillsInItsPlaces()
{
    QCOMPARE(runtime::formatMessage(Msg::InvalidFloat, {u"abc"_s}),
             u"'abc' ist kein gültiger Gleitkommawert"_s);
    QCOMPARE(runtime::formatMessage(Msg::InvalidFloat), u"'' ist kein gültiger Gleitkommawert"_s);
}

void MessagesTest::cutsToTheMessageLengthInCodePoints()
{
    // A character outside the Basic Multilingual Plane is one character, never cut in half.
    QString clef;
    for (int i = 0; i < 300; ++i) {
        clef += u"\U0001D11E"_s;
    }
    const QString message = runtime::formatMessage(Msg::InvalidFloat, {clef});
    QCOMPARE(message.toUcs4().size(), runtime::kMaxMessageLength);
    QVERIFY(!message.back().isHighSurrogate());
}

void MessagesTest::exceptionsCarryTheirTextAsUtf8()
{
    const runtime::EOverflow error(Msg::FloatOverflow);
    QCOMPARE(QString::fromUtf8(error.what()), u"Überlauf bei Gleitkomma-Operation"_s);
    QCOMPARE(error.className(), "EOverflow");
}

void MessagesTest::showsInputVisibly_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << QByteArray("VW 1,5") << u"VW 1,5"_s << true;
    QTest::newRow("umlaut and clef")
        << QByteArray("Länge \xF0\x9D\x84\x9E") << u"Länge \U0001D11E"_s << true;
    QTest::newRow("escape sequence") << QByteArray("\x1B[2J") << u"\\x1B[2J"_s << true;
    QTest::newRow("NUL, tab, CR, DEL")
        << QByteArray("a\0b\tc\rd\x7F", 8) << u"a\\x00b\\x09c\\x0Dd\\x7F"_s << true;
    QTest::newRow("C1 control") << QByteArray("\xC2\x9B") << u"\\u009B"_s << true;
    QTest::newRow("right-to-left override") << QByteArray("a\xE2\x80\xAE"
                                                          "b")
                                            << u"a\\u202Eb"_s << true;
    QTest::newRow("line separator") << QByteArray("\xE2\x80\xA8") << u"\\u2028"_s << true;
    QTest::newRow("stray byte") << QByteArray("1234\xFF"
                                              "5")
                                << u"1234\\xFF5"_s << false;
    QTest::newRow("Latin-1 e acute") << QByteArray("\xE9") << u"\\xE9"_s << false;
    QTest::newRow("cut sequence") << QByteArray("\xE2\x82") << u"\\xE2\\x82"_s << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << u"\\xC0\\xAF"_s << false;
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << u"\\xED\\xA0\\x80"_s << false;
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << u"\\xF4\\x90\\x80\\x80"_s << false;
}

void MessagesTest::showsInputVisibly()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, visible);
    QFETCH(bool, valid);

    QCOMPARE(runtime::visibleText(input), visible);
    QCOMPARE(QByteArrayView(input).isValidUtf8(), valid);
    if (valid) {
        QCOMPARE(runtime::visibleText(QString::fromUtf8(input)), visible);
    }
    // Every message quotes its input so, and no NUL cuts it.
    QCOMPARE(runtime::formatMessage(Msg::InvalidFloat, {QString::fromUtf8(input)}),
             u"'"_s + runtime::visibleText(QString::fromUtf8(input)) +
                 u"' ist kein gültiger Gleitkommawert"_s);
}

void MessagesTest::shortensLongQuotesInTheirMiddle_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("backslashesDoubled");
    QTest::addColumn<QString>("quoted"); // what the message quotes

    QTest::newRow("short") << u"abc"_s << false << u"abc"_s;
    QTest::newRow("fits exactly") << QString(220, u'a') << false << QString(220, u'a');
    QTest::newRow("one too many") << QString(221, u'a') << false
                                  << QString(110, u'a') + u'…' + QString(109, u'a');
    QTest::newRow("300 characters")
        << u"b"_s + QString(298, u'a') + u"e"_s << false
        << u"b"_s + QString(109, u'a') + u'…' + QString(108, u'a') + u"e"_s;
    // An escape is one piece: it is kept whole or left out, never cut.
    QTest::newRow("escapes") << QString(100, u'\x1B') << false
                             << u"\\x1B"_s.repeated(27) + u'…' + u"\\x1B"_s.repeated(27);
    // A backslash typed in a window stays as it is; the tool doubles it, so that a typed
    // "\x1B" never looks like an escape.
    QTest::newRow("backslash as typed") << u"a\\x1Bb"_s << false << u"a\\x1Bb"_s;
    QTest::newRow("backslash doubled") << u"a\\x1Bb"_s << true << u"a\\\\x1Bb"_s;
    QTest::newRow("backslashes doubled, shortened")
        << QString(300, u'\\') << true << u"\\\\"_s.repeated(55) + u'…' + u"\\\\"_s.repeated(54);
}

// The message's own words, the closing quote and the end are always there.
void MessagesTest::shortensLongQuotesInTheirMiddle()
{
    QFETCH(QString, input);
    QFETCH(bool, backslashesDoubled);
    QFETCH(QString, quoted);

    runtime::setQuotedBackslashesDoubled(backslashesDoubled);
    const QString message = runtime::formatMessage(Msg::InvalidFloat, {input});
    runtime::setQuotedBackslashesDoubled(false);
    QCOMPARE(message, u"'"_s + quoted + u"' ist kein gültiger Gleitkommawert"_s);
    QVERIFY(message.toUcs4().size() <= runtime::kMaxMessageLength);
}

// Of two quotes, the longer ones give way to the same length; a short one stays whole.
void MessagesTest::shortensEveryLongQuoteAlike()
{
    const QString words = u": Die grafische Oberfläche ist nicht erreichbar ("_s;
    const QString format = u"%s"_s + words + u"%s)"_s;
    const QString both = runtime::fillMessage(format, {QString(200, u'p'), QString(300, u'w')});
    const qsizetype each = (runtime::kMaxMessageLength - words.size() - 1) / 2;
    QCOMPARE(both, QString(each / 2, u'p') + u'…' + QString(each - 1 - each / 2, u'p') + words +
                       QString(each / 2, u'w') + u'…' + QString(each - 1 - each / 2, u'w') + u')');
    const QString one = runtime::fillMessage(format, {u"baum"_s, QString(300, u'w')});
    QVERIFY(one.startsWith(u"baum"_s + words));
    QCOMPARE(one.size(), runtime::kMaxMessageLength);
}

QTEST_APPLESS_MAIN(MessagesTest)
#include "MessagesTest.moc"
