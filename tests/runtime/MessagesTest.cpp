// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/Messages.h"
#include "runtime/Exception.h"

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

QTEST_APPLESS_MAIN(MessagesTest)
#include "MessagesTest.moc"
