// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TApplication.h"

#include "widgets/ErrorBox.h"
#include "widgets/WidgetMessages.h"
#include "widgets/X11Window.h"

#include "runtime/CodePoints.h"
#include "runtime/DecimalSeparator.h"
#include "runtime/Exception.h"
#include "runtime/VisibleText.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <dlfcn.h>

#include <cstdint>
#include <new>

using namespace Qt::Literals::StringLiterals;
using runtime::Msg;

TApplication *Application = nullptr;

namespace {

// The error box's caption holds at most this many characters of the title.
constexpr qsizetype kCaptionLength = 63;

// The module that holds `address` and the offset within it, as "0001:2A3C".
std::pair<QString, QString> placeOf(const void *address)
{
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {QString(), u"0000:0000"_s};
    }
    const auto offset =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address) -
                                   reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    const auto half = [](std::uint32_t value) {
        return QString::number(value, 16).toUpper().rightJustified(4, u'0');
    };
    return {QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName(),
            half(offset >> 16) + u':' + half(offset & 0xFFFFU)};
}

// The text of a standard exception, which may come from anywhere, made safe to show.
QString whatOf(const std::exception &error)
{
    return runtime::visibleText(QByteArrayView(error.what()));
}

// While a box is up, every other visible window of the program is disabled, so that screen
// readers tell its controls as insensitive; it keeps its look, and its focus comes back when
// the box is answered.
class DisabledWindows
{
public:
    explicit DisabledWindows(const QWidget &box)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &box && window->isVisible() && window->isEnabled()) {
                disable(*window);
            }
        }
    }

    ~DisabledWindows()
    {
        for (Disabled &disabled : windows_) {
            if (disabled.window == nullptr) {
                continue;
            }
            for (const QPointer<QWidget> &control : disabled.controls) {
                if (control != nullptr) {
                    control->setEnabled(true);
                }
            }
            disabled.window->setPalette(disabled.palette);
            if (disabled.focus != nullptr) {
                disabled.focus->setFocus(Qt::OtherFocusReason);
            }
        }
    }

    DisabledWindows(const DisabledWindows &) = delete;
    DisabledWindows &operator=(const DisabledWindows &) = delete;

private:
    struct Disabled
    {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
        QPalette palette;
        std::vector<QPointer<QWidget>> controls;
    };

    void disable(QWidget &window)
    {
        Disabled disabled{&window, window.focusWidget(), window.palette(), {}};
        QPalette unchanged = window.palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            unchanged.setColor(QPalette::Disabled, colourRole,
                               unchanged.color(QPalette::Active, colourRole));
        }
        window.setPalette(unchanged);
        for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isEnabled()) {
                control->setEnabled(false);
                disabled.controls.emplace_back(control);
            }
        }
        windows_.push_back(std::move(disabled));
    }

    std::vector<Disabled> windows_;
};

} // namespace

QString TApplication::titleOf(const QString &programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}

TApplication::TApplication(const char *programPath)
    : programPath_(programPath), argv_{programPath_.data(), nullptr}
{
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    // Every text of the program is German, in every locale: Qt's own texts (the context
    // menus, the standard buttons, the file dialog) are too, and so are the figures that Qt
    // writes, in ASCII digits. Only the decimal separator of the inputs is the user's.
    qtTexts_ = std::make_unique<QTranslator>();
    if (qtTexts_->load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts_.get());
    }
    title_ = titleOf(QString::fromLocal8Bit(programPath_));
    QApplication::setApplicationName(title_);
    decimalSeparator_ = runtime::systemDecimalSeparator();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    closeRequests_ = std::make_unique<X11CloseRequests>(
        [this](QWidget &window) { return closeAfterBox(window); });
    Application = this;
}

TApplication::~TApplication()
{
    closeRequests_.reset();
    forms_.clear();
    Application = nullptr;
}

void TApplication::adoptForm(std::unique_ptr<QWidget> form)
{
    // Window lists and minimised windows name the program by its title.
    if (forms_.empty()) {
        form->setWindowIconText(title_);
    }
    forms_.push_back(std::move(form));
}

int TApplication::run(const std::function<void()> &startUp)
{
    try {
        startUp();
        if (!forms_.empty()) {
            forms_.front()->show();
            forms_.front()->activateWindow();
        }
        return QApplication::exec();
    } catch (const runtime::Exception &error) {
        showApplicationError(QString::fromLatin1(error.className()), error.raiseAddress(),
                             error.message());
    } catch (const std::bad_alloc &) {
        showApplicationError(u"EOutOfMemory"_s, nullptr, runtime::messageText(Msg::OutOfMemory));
    } catch (const std::exception &error) {
        showApplicationError(u"std::exception"_s, nullptr, whatOf(error));
    } catch (...) {
        showApplicationError(u"Exception"_s, nullptr, runtime::messageText(Msg::UnknownError));
    }
    return 1;
}

void TApplication::dispatch(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const runtime::Exception &error) {
        showException(error.message());
    } catch (const std::bad_alloc &) {
        showException(runtime::messageText(Msg::OutOfMemory));
    } catch (const std::exception &error) {
        showException(whatOf(error));
    } catch (...) {
        showException(runtime::messageText(Msg::UnknownError));
    }
}

// The dialog blocks every other window of the program; afterwards the window that was active
// is active again, also where no window manager hands the activation back, and the windows
// that were asked to close meanwhile close.
int TApplication::execModal(QDialog &dialog)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    dialog.setWindowModality(Qt::ApplicationModal);
    ++boxesUp_;
    int result = QDialog::Rejected;
    {
        const DisabledWindows blocked(dialog);
        result = dialog.exec();
    }
    --boxesUp_;
    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
    }
    if (boxesUp_ == 0) {
        const std::vector<QPointer<QWidget>> closing = std::move(closeAfterBox_);
        closeAfterBox_.clear();
        for (const QPointer<QWidget> &window : closing) {
            if (window != nullptr) {
                window->close();
            }
        }
    }
    return result;
}

void TApplication::showBox(const QString &caption, const QString &text, QWidget *parent)
{
    ErrorBox box(caption, text, parent);
    execModal(box);
}

bool TApplication::closeAfterBox(QWidget &window)
{
    if (boxesUp_ == 0 || &window == QApplication::activeModalWidget()) {
        return false;
    }
    closeAfterBox_.emplace_back(&window);
    return true;
}

void TApplication::showException(const QString &message)
{
    showBox(runtime::firstCodePoints(title_, kCaptionLength), message + u'.',
            QApplication::activeWindow());
}

void TApplication::showApplicationError(const QString &className, const void *address,
                                        const QString &message)
{
    const auto [module, offset] = placeOf(address);
    const QString period = message.endsWith(u'.') ? QString() : u"."_s;
    showBox(widgets::messageText(widgets::Msg::ApplicationErrorCaption),
            widgets::formatMessage(widgets::Msg::ApplicationErrorText,
                                   {className, module, offset, message, period}),
            nullptr);
}
