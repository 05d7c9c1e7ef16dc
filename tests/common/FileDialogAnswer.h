// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Types `text` into `widget` key by key, with the key of each character and the character as
// its text, as a keyboard does (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget,
                            static_cast<Qt::Key>(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
    }
}

// Clicks into `field` of `dialog` once the dialog is the active window (qWaitForWindowActive
// says so too early for a dialog over another window), so that the field has the focus.
inline void clickIntoActive(QWidget &dialog, QWidget &field)
{
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QTest::mouseClick(&field, Qt::LeftButton);
    QVERIFY(field.hasFocus());
}

// As long as it lives, hands every modal dialog of type Dialog that comes up to `answer`,
// once, as soon as it is up.
template <class Dialog> class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(Dialog &)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog != answered_) {
                answered_ = dialog;
                answer_(*dialog);
            }
        });
        timer_.start();
    }

private:
    std::function<void(Dialog &)> answer_;
    QTimer timer_;
    Dialog *answered_ = nullptr;
};

// How a user answers a file dialog: the name typed into its name field (or pasted, for what
// no key types, such as a line break), then Return; a question whether to replace a file is
// answered with Yes or No (and the dialog then left with Esc). What the questions said goes
// to `asked`.
struct FileDialogAnswer
{
    QString name;
    bool paste = false;
    bool replace = true;
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();

    void operator()(QFileDialog &dialog) const
    {
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Where the name field has no focus, Qt writes the files it finds for the typed name
        // into it: a user types into the field of the active dialog.
        clickIntoActive(dialog, *field);
        if (paste) {
            QGuiApplication::clipboard()->setText(name);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeText(field, name);
        }
        {
            const ModalAnswer<QMessageBox> question([this](QMessageBox &box) {
                if (QAbstractButton *yes = box.button(QMessageBox::Yes)) {
                    asked->append(box.text());
                    QTest::mouseClick(replace ? yes : box.button(QMessageBox::No), Qt::LeftButton);
                }
            });
            QTest::keyClick(field, Qt::Key_Return);
        }
        if (dialog.isVisible()) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    }
};

// Runs `action`, answering the file dialog it opens as `answer` says.
inline void answeringFileDialog(const FileDialogAnswer &answer, const std::function<void()> &action)
{
    const ModalAnswer<QFileDialog> dialog(answer);
    action();
}
