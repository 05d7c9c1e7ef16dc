// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/ErrorBox.h"
#include "widgets/TApplication.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// What an error box showed before the test answered it as a user would.
struct AnsweredBox
{
    bool shown = false;
    QString caption;
    QString text;
};

// Runs `action`, and answers every error box it opens by pressing Return.
inline AnsweredBox answeringErrorBoxes(const std::function<void()> &action)
{
    AnsweredBox answered;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&answered] {
        if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
            answered = {true, box->windowTitle(), box->text()};
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return answered;
}

// The bytes of the file at `path`; none if it cannot be read.
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The push button of `window` whose caption, without the mark of its mnemonic, is `caption`;
// null if there is none.
inline QPushButton *button(const QWidget &window, const QString &caption)
{
    for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
        if (candidate->text().remove(u'&') == caption) {
            return candidate;
        }
    }
    return nullptr;
}

// The widget tests run inside the program's own application object, as the program does.
#define BAUM_WIDGET_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication application(argv[0]);                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
