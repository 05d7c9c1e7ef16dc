// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileDialogAnswer.h"
#include "common/WidgetTest.h"

#include "app/DrawingView.h"
#include "app/DrawingWindow.h"
#include "app/DrawingWindowOpener.h"
#include "app/ProtocolFiles.h"
#include "app/U_io.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using app::DrawingView;
using app::DrawingWindow;
using app::DrawingWindowOpener;

namespace {

// How a pixel of the drawing looks.
enum class Ink
{
    Full,   // as the text, as the lines up to the caret's
    Faint,  // between the text and the background, as the later lines
    Caret,  // the caret line's colour
    Nothing // the background
};

// How much of the way from the background's lightness to the text's `colour` goes.
double contrastOf(const QColor &colour, const QPalette &palette)
{
    const int base = palette.color(QPalette::Base).lightness();
    const int text = palette.color(QPalette::Text).lightness();
    return static_cast<double>(colour.lightness() - base) / (text - base);
}

Ink inkAt(const QImage &image, QPointF place, const QPalette &palette)
{
    // The pixel around the place that stands out most: a line of 1.5 pixels may lie between
    // two.
    QColor strongest = palette.color(QPalette::Base);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor colour = image.pixelColor(place.toPoint() + QPoint(dx, dy));
            if (contrastOf(colour, palette) > contrastOf(strongest, palette) ||
                (colour.red() > 180 && colour.green() < 130 && colour.blue() < 100)) {
                strongest = colour;
            }
        }
    }
    if (strongest.red() > 180 && strongest.green() < 130 && strongest.blue() < 100) {
        return Ink::Caret;
    }
    const double contrast = contrastOf(strongest, palette);
    return contrast > 0.6 ? Ink::Full : contrast > 0.1 ? Ink::Faint : Ink::Nothing;
}

// A dark palette, as dark desktop themes give.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
    palette.setColor(QPalette::Highlight, QColor(40, 90, 160));
    return palette;
}

// Whether the window plays: its play button offers to pause.
bool offersPause(const DrawingWindow &window)
{
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](QPushButton *b) { return b->text() == u"Anhalten"_s; });
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DrawingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheMainWindow_data();
    void opensFromTheMainWindow();
    void drawsUpToTheCaretsLine_data();
    void drawsUpToTheCaretsLine();
    void tellsWhereTheCaretIs_data();
    void tellsWhereTheCaretIs();
    void putsTheCaretOnAClickedLine();
    void followsEditsAndNewProtocols();
    void playsTheProtocolWithItsClock();
    void stopsPlayingForAClickOfTheMainWindow();
    void stopsPlayingForAKeyOrClickInTheTextArea_data();
    void stopsPlayingForAKeyOrClickInTheTextArea();
    void savesWhatItShows_data();
    void savesWhatItShows();
    void offersThePictureFormats();
    void savesNoPictureOfAnInvalidLine_data();
    void savesNoPictureOfAnInvalidLine();
    void reportsAFileItCannotWrite_data();
    void reportsAFileItCannotWrite();
    void namesEveryControl();

private:
    // Writes the worked example with the main window's button and opens the drawing.
    DrawingWindow &drawWorkedExample();
    DrawingView &view() { return *opener_->window()->findChild<DrawingView *>(); }
    void caretToLine(int line);
    int caretLine() const { return form_->Memo1->textCursor().blockNumber(); }
    QPushButton *button(const QString &text) const;

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form_;
    DrawingWindowOpener *opener_ = nullptr;
};

// The file dialog opens in the documents folder, and without one in the home folder.
void DrawingWindowTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(u".config"_s)));
    qunsetenv("XDG_DOCUMENTS_DIR");
}

void DrawingWindowTest::init()
{
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    opener_ = new DrawingWindowOpener(*form_, *form_->Memo1, U'.');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void DrawingWindowTest::cleanup()
{
    Form1 = nullptr;
    form_.reset();
}

DrawingWindow &DrawingWindowTest::drawWorkedExample()
{
    form_->SpinEdit1->setText(u"3"_s);
    form_->Edit2->setText(u"0.5"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow *window = opener_->window();
    [window] { QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window)); }();
    return *window;
}

// With the keys of the text area.
void DrawingWindowTest::caretToLine(int line)
{
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i) {
        QTest::keyClick(form_->Memo1, Qt::Key_Down);
    }
}

QPushButton *DrawingWindowTest::button(const QString &text) const
{
    for (QPushButton *candidate : opener_->window()->findChildren<QPushButton *>()) {
        if (candidate->text() == text) {
            return candidate;
        }
    }
    return nullptr;
}

void DrawingWindowTest::opensFromTheMainWindow_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F5") << false;
    QTest::newRow("the text area's context menu") << true;
}

void DrawingWindowTest::opensFromTheMainWindow()
{
    QFETCH(bool, fromMenu);
    QStringList entries;
    for (int time = 0; time < 2; ++time) { // the second time raises the same window
        if (fromMenu) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    form_->Memo1->viewport()->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(form_->Memo1->viewport(), &event);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QAction *show = nullptr;
            for (QAction *action : menu->actions()) {
                entries.append(action->text());
                show = action->text() == u"Zeichnung zeigen"_s ? action : show;
            }
            QVERIFY(show != nullptr);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(show).center());
        } else {
            QTest::keyClick(form_->Button1, Qt::Key_F5);
        }
        QVERIFY(opener_->window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(opener_->window()));
    }
    DrawingWindow *window = opener_->window();
    QCOMPARE(window->windowTitle(), u"Zeichnung"_s);
    QVERIFY(window->isWindow());
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(window->minimumWidth() >= 300 && window->minimumHeight() >= 300);
    if (fromMenu) {
        QVERIFY(entries.contains(u"Protokoll speichern…"_s));
    }
}

void DrawingWindowTest::drawsUpToTheCaretsLine_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void DrawingWindowTest::drawsUpToTheCaretsLine()
{
    QFETCH(bool, dark);
    drawWorkedExample();
    if (dark) {
        opener_->window()->setPalette(darkPalette());
    }
    const QPalette palette = view().palette();
    const drawing::ProtocolModel &model = opener_->window()->model();
    const auto middle = [this, &model](int line) {
        for (const drawing::ProtocolModel::Segment &segment : model.segments()) {
            if (segment.line == line) {
                return (view().toView(segment.from) + view().toView(segment.to)) / 2;
            }
        }
        return QPointF();
    };
    // Line 4 is the leftmost twig; line 7 the twig beside it, line 12 the right branch.
    caretToLine(4);
    QImage picture = view().grab().toImage();
    QCOMPARE(inkAt(picture, middle(0), palette), Ink::Full);
    QCOMPARE(inkAt(picture, middle(2), palette), Ink::Full);
    QCOMPARE(inkAt(picture, middle(4), palette), Ink::Caret);
    QCOMPARE(inkAt(picture, middle(7), palette), Ink::Faint);
    QCOMPARE(inkAt(picture, middle(12), palette), Ink::Faint);
    QCOMPARE(inkAt(picture, view().rect().topLeft() + QPointF(2, 2), palette), Ink::Nothing);

    QTest::keyClick(form_->Memo1, Qt::Key_End, Qt::ControlModifier);
    picture = view().grab().toImage();
    for (const int line : {0, 2, 4, 7, 12}) {
        QCOMPARE(inkAt(picture, middle(line), palette), Ink::Full);
    }
}

void DrawingWindowTest::tellsWhereTheCaretIs_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("status");
    QTest::newRow("the trunk") << 0 << u"Zeile 1 von 23 · Ebene 1 · VW 30"_s;
    QTest::newRow("a turn on the left branch") << 3 << u"Zeile 4 von 23 · Ebene 2 · DL 45"_s;
    QTest::newRow("back from a twig") << 5 << u"Zeile 6 von 23 · Ebene 3 · RW 8"_s;
    QTest::newRow("the empty line after the end") << 23 << u"Zeile 23 von 23 · Ebene 1 · RW 30"_s;
}

void DrawingWindowTest::tellsWhereTheCaretIs()
{
    QFETCH(int, line);
    QFETCH(QString, status);
    drawWorkedExample();
    caretToLine(line);
    QCOMPARE(opener_->window()->status(), status);
    QCOMPARE(view().accessibleDescription(), status);
}

void DrawingWindowTest::putsTheCaretOnAClickedLine()
{
    drawWorkedExample();
    const drawing::ProtocolModel &model = opener_->window()->model();
    for (const int line : {12, 4, 0}) {
        const auto segment = std::find_if(model.segments().begin(), model.segments().end(),
                                          [line](const auto &s) { return s.line == line; });
        const QPointF place = view().toView(segment->from) * 0.3 + view().toView(segment->to) * 0.7;
        QTest::mouseClick(&view(), Qt::LeftButton, {}, place.toPoint());
        QCOMPARE(caretLine(), line);
    }
    // Beside every line nothing happens.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(caretLine(), 0);
}

void DrawingWindowTest::followsEditsAndNewProtocols()
{
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    DrawingWindow &window = *opener_->window();
    QCOMPARE(window.status(), u"Das Textfeld enthält kein Protokoll"_s);

    form_->Memo1->setFocus();
    QTest::keyClicks(form_->Memo1, u"VW 10"_s);
    QTest::keyClick(form_->Memo1, Qt::Key_Return);
    QTest::keyClicks(form_->Memo1, u"abc"_s);
    QTRY_COMPARE(window.model().textLines(), 2);
    QCOMPARE(window.model().lines().size(), std::size_t{1});
    QCOMPARE(window.status(),
             u"Zeile 1 von 2 · Ebene 1 · VW 10 · Zeile 2 ist kein Turtle-Befehl: 'abc'"_s);

    QTest::keyClick(form_->Button1, Qt::Key_Return); // the protocol of depth 1
    QTRY_COMPARE(window.model().lines().size(), std::size_t{2});
    QCOMPARE(window.status(), u"Zeile 2 von 2 · Ebene 1 · RW 30"_s);
}

void DrawingWindowTest::playsTheProtocolWithItsClock()
{
    drawWorkedExample();
    qint64 now = 0;
    app::ProtocolFiles files;
    DrawingWindow window(*form_->Memo1, U'.', files, [&now] { return now; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    caretToLine(0);
    auto *speed = window.findChild<QSpinBox *>();
    speed->setValue(10);

    QTest::keyClick(&window, Qt::Key_Space);
    now = 1000;
    QTRY_COMPARE(caretLine(), 10);
    now = 1550;
    QTRY_COMPARE(caretLine(), 15);
    QTest::keyClick(&window, Qt::Key_Space); // stops
    now = 5000;
    QTest::qWait(50);
    QCOMPARE(caretLine(), 15);

    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(caretLine(), 16);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    QCOMPARE(caretLine(), 14);
    QTest::keyClick(&window, Qt::Key_End);
    QCOMPARE(caretLine(), 22);
    QTest::keyClick(&window, Qt::Key_Right); // nothing after the last line
    QCOMPARE(caretLine(), 22);
    QTest::keyClick(&window, Qt::Key_Home);
    QCOMPARE(caretLine(), 0);

    // Played to the end, it stops there; from the end it starts again at the first line.
    speed->setValue(1000);
    QTest::keyClick(&window, Qt::Key_Space);
    now += 10000;
    QTRY_COMPARE(caretLine(), 22);
    const auto playing = [&window] { return offersPause(window); };
    QTRY_VERIFY(!playing());
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(playing());
    QCOMPARE(caretLine(), 0);
}

void DrawingWindowTest::stopsPlayingForAClickOfTheMainWindow()
{
    DrawingWindow &window = drawWorkedExample();
    caretToLine(0);
    QTest::mouseClick(button(u"Abspielen"_s), Qt::LeftButton);
    QVERIFY(button(u"Anhalten"_s) != nullptr);
    form_->Edit2->setText(u"0.7"_s);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QVERIFY(button(u"Abspielen"_s) != nullptr);
    QTRY_COMPARE(window.model().lines().size(), std::size_t{23});
    QCOMPARE(form_->Memo1->toPlainText().count(u'\n'), 23);
}

void DrawingWindowTest::stopsPlayingForAKeyOrClickInTheTextArea_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("a key") << false;
    QTest::newRow("a click") << true;
}

// While it plays, the caret is the player's: the user's first key in the text area stops the
// playing and writes nothing onto the player's line; a click stops it and places the caret.
void DrawingWindowTest::stopsPlayingForAKeyOrClickInTheTextArea()
{
    QFETCH(bool, click);
    drawWorkedExample();
    const QString protocol = form_->Memo1->toPlainText();
    app::ProtocolFiles files;
    DrawingWindow window(*form_->Memo1, U'.', files, [] { return qint64{0}; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    caretToLine(5);
    QTest::keyClick(&window, Qt::Key_Space);
    const auto playing = [&window] { return offersPause(window); };
    QVERIFY(playing());
    if (click) {
        const QRect firstLine = form_->Memo1->cursorRect(QTextCursor(form_->Memo1->document()));
        QTest::mouseClick(form_->Memo1->viewport(), Qt::LeftButton, {}, firstLine.center());
        QVERIFY(!playing());
        QCOMPARE(caretLine(), 0);
    } else {
        QTest::keyClick(form_->Memo1, Qt::Key_X);
        QVERIFY(!playing());
        QCOMPARE(form_->Memo1->toPlainText(), protocol);
    }
    QTest::keyClick(form_->Memo1, Qt::Key_X); // and now it types
    QCOMPARE(form_->Memo1->toPlainText().count(u'x'), 1);
}

void DrawingWindowTest::savesWhatItShows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << u"Bild speichern…"_s << u"baum.svg"_s;
    QTest::newRow("PNG") << u"Bild speichern…"_s << u"baum.png"_s;
    QTest::newRow("the protocol") << u"Protokoll speichern…"_s << u"baum.txt"_s;
}

void DrawingWindowTest::savesWhatItShows()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    drawWorkedExample();
    QTemporaryDir directory;
    const QString path = directory.filePath(name);
    AnsweredBox box;
    answeringFileDialog({path}, [&] {
        box = answeringErrorBoxes([&] { QTest::mouseClick(this->button(button), Qt::LeftButton); });
    });
    QVERIFY2(!box.shown, qPrintable(box.text));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{name});

    const QByteArray saved = contentsOf(path);
    const QByteArray protocol = form_->Memo1->toPlainText().toUtf8();
    if (name.endsWith(u".txt"_s)) {
        QCOMPARE(saved, protocol);
    } else if (name.endsWith(u".svg"_s)) {
        QProcess tool;
        tool.start(QString::fromUtf8(BAUM_CLI), {u"--svg"_s, u"-"_s});
        tool.write(protocol);
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(saved, tool.readAllStandardOutput());
    } else {
        const QImage picture = QImage::fromData(saved, "PNG");
        QVERIFY(!picture.isNull());
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                ink += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        QVERIFY2(ink > 1000, qPrintable(QString::number(ink)));
    }
}

void DrawingWindowTest::offersThePictureFormats()
{
    drawWorkedExample();
    QStringList filters;
    {
        const ModalAnswer<QFileDialog> cancel([&filters](QFileDialog &dialog) {
            filters = dialog.nameFilters();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(button(u"Bild speichern…"_s), Qt::LeftButton);
    }
    QCOMPARE(filters, (QStringList{u"SVG-Bild (*.svg)"_s, u"PNG-Bild (*.png)"_s}));
}

void DrawingWindowTest::savesNoPictureOfAnInvalidLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << u"baum.svg"_s;
    QTest::newRow("PNG") << u"baum.png"_s;
}

// One rule for every format, the tool's: the line that is no command is named, and no file
// is written.
void DrawingWindowTest::savesNoPictureOfAnInvalidLine()
{
    QFETCH(QString, name);
    QTest::keyClick(form_->Button1, Qt::Key_F5);
    form_->Memo1->setPlainText(u"VW 10\nDL 45\nabc\nVW 5"_s);
    QTemporaryDir directory;
    AnsweredBox box;
    answeringFileDialog({directory.filePath(name)}, [&] {
        box = answeringErrorBoxes(
            [this] { QTest::mouseClick(button(u"Bild speichern…"_s), Qt::LeftButton); });
    });
    QCOMPARE(box.text, u"Zeile 3 ist kein Turtle-Befehl: 'abc'."_s);
    QVERIFY(QDir(directory.path()).isEmpty());
}

void DrawingWindowTest::reportsAFileItCannotWrite_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << u"fehlt"_s << u"Den Ordner gibt es nicht."_s;
    QTest::newRow("a folder without the right to write")
        << u"geschützt"_s << u"Es fehlt das Recht, in den Ordner zu schreiben."_s;
}

void DrawingWindowTest::reportsAFileItCannotWrite()
{
    QFETCH(QString, directory);
    QFETCH(QString, reason);
    drawWorkedExample();
    QTemporaryDir parent;
    const QString folder = parent.filePath(directory);
    if (directory == u"geschützt"_s) {
        if (::geteuid() == 0) {
            QSKIP("root may write into every folder");
        }
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = folder + u"/baum.svg"_s;
    AnsweredBox box;
    answeringFileDialog({path}, [&] {
        box = answeringErrorBoxes(
            [this] { QTest::mouseClick(button(u"Bild speichern…"_s), Qt::LeftButton); });
    });
    QCOMPARE(box.text, u"Die Datei '"_s + path + u"' kann nicht geschrieben werden: "_s + reason);
    QVERIFY(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             QFileInfo(folder).exists() ? 1 : 0);
}

void DrawingWindowTest::namesEveryControl()
{
    DrawingWindow &window = drawWorkedExample();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // The spin box's line edit is part of the spin box, which bears the name.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() ||
            qobject_cast<QAbstractSpinBox *>(control->parentWidget()) != nullptr) {
            continue;
        }
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(&view())->text(QAccessible::Description),
             window.status());
}

BAUM_WIDGET_TEST_MAIN(DrawingWindowTest)
#include "DrawingWindowTest.moc"
