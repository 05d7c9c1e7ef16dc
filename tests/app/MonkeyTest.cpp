// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WidgetTest.h"

#include "U_io.h"

#include "widgets/TSpinButton.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// This many random actions; BAUM_MONKEY_SEED repeats a run. The sanitizers make every
// action several times slower, so they get fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kActions = 1000;
#else
constexpr int kActions = 10000;
#endif

const Qt::Key kKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Space,
    Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,
    Qt::Key_E,      Qt::Key_X,       Qt::Key_0,         Qt::Key_1,      Qt::Key_7,
    Qt::Key_Plus,   Qt::Key_Minus,   Qt::Key_Period,    Qt::Key_Comma,  Qt::Key_Dollar,
};

const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                            Qt::ControlModifier, Qt::AltModifier};

// Texts a user might type or paste: numbers of every kind, signs, both separators, huge
// exponents, hexadecimal, control characters, umlauts and very long texts.
QString randomText(QRandomGenerator &random)
{
    static const QStringList pieces = {
        u"1"_s,    u"2"_s,         u"3"_s,      u"007"_s,        u"30"_s,         u"0.5"_s,
        u"0,5"_s,  u"-7.5"_s,      u"+"_s,      u"-"_s,          u"."_s,          u","_s,
        u"e"_s,    u"E+"_s,        u"1e4931"_s, u"1e5000"_s,     u"9e-4951"_s,    u"1e4932"_s,
        u"$1F"_s,  u"$FFFFFFFF"_s, u"65537"_s,  u"2147483647"_s, u" "_s,          u"\t"_s,
        u"\r\n"_s, u"\x01"_s,      u"\x1b"_s,   u"ä"_s,          u"\U0001F333"_s, u"abc"_s,
    };
    QString text;
    const int count = random.bounded(1, 6);
    for (int i = 0; i < count; ++i) {
        text += pieces[random.bounded(pieces.size())];
    }
    if (random.bounded(50) == 0) {
        text += QString(random.bounded(64, 3000), QChar(u'0' + random.bounded(10)));
    }
    return text;
}

// The lines of a protocol: nothing but whole commands, each ended by a line end.
bool holdsWholeLines(const QString &text)
{
    static const QRegularExpression command(u"^((VW|RW) -?[0-9][0-9.,E]*|DL 45|DR 90)$"_s);
    if (text.isEmpty()) {
        return true;
    }
    if (!text.endsWith(u'\n')) {
        return false;
    }
    const QStringList lines = text.chopped(1).split(u'\n');
    return std::all_of(lines.begin(), lines.end(),
                       [](const QString &line) { return command.match(line).hasMatch(); });
}

// Types `text` into `widget` key by key. QTest knows keys only for printable ASCII; any
// other character comes as a key event that carries just its text, as an input method sends.
void typeText(QWidget *widget, const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        if (c >= 0x20 && c < 0x7F) {
            QTest::keyClick(widget, char(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

class Monkey
{
public:
    Monkey(TForm1 &form, quint32 seed) : form_(form), random_(seed) {}

    // The first action after which the window misbehaved, or an empty text.
    QString play()
    {
        for (int action = 0; action < kActions; ++action) {
            if (!act()) {
                return u"after action %1: %2"_s.arg(action).arg(
                    form_.Memo1->toPlainText().left(200));
            }
        }
        return QString();
    }

private:
    QWidget *target() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == &form_ ? focus : form_.Button1;
    }

    bool act()
    {
        switch (random_.bounded(20)) {
        case 0:
            return clickButton();
        case 1:
        case 2:
            typeText(target(), randomText(random_));
            return true;
        case 3:
            QApplication::clipboard()->setText(randomText(random_));
            QTest::keyClick(target(), Qt::Key_V, Qt::ControlModifier);
            return true;
        case 4:
            pressSpinButton();
            return true;
        case 5:
            clickInto(std::array<QWidget *, 4>{form_.Memo1, form_.SpinEdit1, form_.Edit1,
                                               form_.Edit2}[random_.bounded(4)]);
            return true;
        default:
            QTest::keyClick(target(), kKeys[random_.bounded(int(std::size(kKeys)))],
                            kModifiers[random_.bounded(int(std::size(kModifiers)))]);
            // Return or Space on the button writes a protocol, too.
            return holdsWholeLines(form_.Memo1->toPlainText()) || !form_.Button1->hasFocus();
        }
    }

    bool clickButton()
    {
        QTest::mouseClick(form_.Button1, Qt::LeftButton);
        return holdsWholeLines(form_.Memo1->toPlainText());
    }

    void clickInto(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {},
                          QPoint(random_.bounded(1, control->width() - 16), control->height() / 2));
    }

    void pressSpinButton()
    {
        TSpinButton &button = form_.SpinEdit1->Button();
        const QPoint upper(7, 3);
        const QPoint lower(7, button.height() - 4);
        const bool up = random_.bounded(2) == 0;
        QTest::mousePress(&button, Qt::LeftButton, {}, up ? upper : lower);
        QTest::mouseRelease(&button, Qt::LeftButton, {},
                            random_.bounded(4) == 0 ? (up ? lower : upper) : (up ? upper : lower));
    }

    TForm1 &form_;
    QRandomGenerator random_;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesARandomUser();
};

void MonkeyTest::survivesARandomUser()
{
    const quint32 seed = qEnvironmentVariableIsSet("BAUM_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("BAUM_MONKEY_SEED"))
                             : 20261222U;
    qInfo("monkey seed %u (repeat with BAUM_MONKEY_SEED=%u)", seed, seed);

    QString misbehaviour;
    QString afterwards;
    int exitCode = -1;
    answeringErrorBoxes([&] {
        exitCode = Application->run([&] {
            Application->createForm(Form1);
            QTimer::singleShot(0, [&] {
                misbehaviour = Monkey(*Form1, seed).play();
                // Still responding: the initial values write their two lines.
                Form1->SpinEdit1->setText(u"1"_s);
                Form1->Edit1->setText(u"30"_s);
                Form1->Edit2->setText(u"1"_s);
                QTest::mouseClick(Form1->Button1, Qt::LeftButton);
                afterwards = Form1->Memo1->toPlainText();
                Form1->close();
            });
        });
    });
    QVERIFY2(misbehaviour.isEmpty(), qPrintable(u"seed %1, %2"_s.arg(seed).arg(misbehaviour)));
    QCOMPARE(afterwards, u"VW 30\nRW 30\n"_s);
    QCOMPARE(exitCode, 0);
}

BAUM_WIDGET_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
