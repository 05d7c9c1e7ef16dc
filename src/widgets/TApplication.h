// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QDialog;
class QTranslator;
class QWidget;
class X11CloseRequests;

// The program's application object: start-up, the event loop, the error boxes and the
// exit codes. Every event handler of the program runs through dispatch(), the one place
// where an error that leaves a handler is caught and shown, so Qt never sees an exception.
class TApplication
{
public:
    // Qt sees the program's name alone, never the user's command line.
    explicit TApplication(const char *programPath);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // The program file's name without directory, cut before its first ".", lower case after
    // its first character: the caption of the error boxes and of the main form's icon.
    const QString &title() const { return title_; }
    static QString titleOf(const QString &programPath);
    // The decimal separator of the user's locale, read once at start.
    char32_t decimalSeparator() const { return decimalSeparator_; }

    // Creates a form and stores it in `reference`; the first form created is the main form,
    // whose icon and task-list entry carry the program's title.
    template <class Form> void createForm(Form *&reference)
    {
        reference = nullptr;
        auto form = std::make_unique<Form>();
        reference = form.get();
        adoptForm(std::move(form));
    }

    // Runs `startUp`, shows the main form and handles events until it is closed. Returns the
    // exit code: 0 at a normal end, 1 after an error outside every event handler, which is
    // shown in the "Anwendungsfehler" box.
    int run(const std::function<void()> &startUp);

    // Runs an event handler; what it raises is shown in the error box, and the program goes
    // on with the next event.
    void dispatch(const std::function<void()> &handler) noexcept;

    // The error box: the message with a period, under the program's title.
    void showException(const QString &message);

    // Runs `dialog` (the error box, the file dialog) modal to the whole program: the other
    // windows are disabled meanwhile, the window that was active is active again afterwards,
    // and the windows that were asked to close meanwhile close then. Returns its result.
    int execModal(QDialog &dialog);

    // While a box or dialog is up, a request to close one of the program's other windows
    // waits until it is answered; returns whether it waits.
    bool closeAfterBox(QWidget &window);

private:
    void adoptForm(std::unique_ptr<QWidget> form);
    void showBox(const QString &caption, const QString &text, QWidget *parent);
    void showApplicationError(const QString &className, const void *address,
                              const QString &message);

    int argc_ = 1;
    QByteArray programPath_;
    char *argv_[2];
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QTranslator> qtTexts_;
    QString title_;
    char32_t decimalSeparator_;
    std::vector<std::unique_ptr<QWidget>> forms_; // the first is the main form
    std::unique_ptr<X11CloseRequests> closeRequests_;
    int boxesUp_ = 0; // boxes and dialogs
    std::vector<QPointer<QWidget>> closeAfterBox_;
};

// The one application object, as long as it lives.
extern TApplication *Application;

// A slot that runs `method` of `object`, with the signal's arguments, through the
// application's dispatch: connect(sender, &Sender::signal, this, dispatched(this, &X::slot)).
template <typename Object, typename... Arguments>
auto dispatched(Object *object, void (Object::*method)(Arguments...))
{
    return [object, method](Arguments... arguments) {
        Application->dispatch([&] { (object->*method)(arguments...); });
    };
}
