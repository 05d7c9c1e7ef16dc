// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/IntegerText.h"

#include <QTest>

class IntegerTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readsIntegers_data();
    void readsIntegers();
    void rejectsOtherTexts_data();
    void rejectsOtherTexts();
};

void IntegerTextTest::readsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("one") << "1" << 1;
    QTest::newRow("leading blanks") << "  7" << 7;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("many leading zeros") << "000000000000000000007" << 7;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("hexadecimal") << "$1F" << 31;
    QTest::newRow("hexadecimal lower case") << "$ff" << 255;
    QTest::newRow("hexadecimal with sign") << "+$1f" << 31;
    QTest::newRow("beyond 16 bits") << "65537" << 65537;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("all bits set") << "$FFFFFFFF" << -1;
    QTest::newRow("hexadecimal leading zeros") << "$00000000FF" << 255;
    QTest::newRow("negated pattern") << "-$1" << -1;
    QTest::newRow("negated smallest wraps") << "-$80000000" << int(-2147483647 - 1);
    QTest::newRow("negated all bits") << "-$FFFFFFFF" << 1;
}

void IntegerTextTest::readsIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    QCOMPARE(runtime::textToInt32(text), std::optional<std::int32_t>(value));
}

void IntegerTextTest::rejectsOtherTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("just past the largest") << "2147483648";
    QTest::newRow("just past the smallest") << "-2147483649";
    QTest::newRow("fraction") << "1.5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("lone dollar") << "$";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("more than 32 bits") << "$100000000";
    QTest::newRow("c style hexadecimal") << "0x1F";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("tab") << "\t1";
}

void IntegerTextTest::rejectsOtherTexts()
{
    QFETCH(QString, text);

    QCOMPARE(runtime::textToInt32(text), std::nullopt);
}

QTEST_APPLESS_MAIN(IntegerTextTest)
#include "IntegerTextTest.moc"
