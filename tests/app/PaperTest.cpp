// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages on paper: the worksheet as a PDF document that poppler reads (its size, the
// numbers of its branches, the protocol's lines with theirs), its bytes, and the printed
// pages through QPrinter.
#include "common/ProtocolText.h"
#include "common/WidgetTest.h"
#include "common/WorkedExample.h"

#include "app/AppMessages.h"
#include "app/PaperPages.h"
#include "app/PdfDocument.h"
#include "app/Worksheet.h"

#include "widgets/TMemoStrings.h"

#include "drawing/ProtocolModel.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a poppler tool says about `pdf`, or a failure naming what it said instead.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qFatal("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
               process.readAllStandardError().constData());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class Pdf
{
public:
    explicit Pdf(const QByteArray &bytes)
    {
        QFile file(dir_.filePath(u"sheet.pdf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        path_ = file.fileName();
    }
    explicit Pdf(const QString &path) : path_(path) {}

    QString info() const { return poppler(u"pdfinfo"_s, {path_}); }
    int pages() const
    {
        return QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
            .match(info())
            .captured(1)
            .toInt();
    }
    // The text of the pages from `first` to `last`.
    QString text(int first, int last) const
    {
        return poppler(u"pdftotext"_s, {u"-f"_s, QString::number(first), u"-l"_s,
                                        QString::number(last), u"-layout"_s, path_, u"-"_s});
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

QString textOf(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

// The largest protocol the text area holds: the first lines of a deep tree, as many as fit.
QString largestProtocol()
{
    const QStringList lines =
        QString::fromUtf8(protocolText(14, u"3000"_s, u"0.8"_s)).split(u'\n', Qt::SkipEmptyParts);
    QStringList kept;
    qsizetype length = 0;
    for (const QString &line : lines) {
        if (length + line.size() + 2 > TMemoStrings::kCapacity) {
            break;
        }
        length += line.size() + 2;
        kept.append(line);
    }
    return textOf(kept);
}

// The first page's sentence on the levels without numbers, and the level it names.
std::optional<int> levelLeftOut(const QString &firstPage)
{
    const QString sentence = app::messageText(app::Msg::WorksheetLevelsLeftOut);
    const QString pattern =
        QRegularExpression::escape(sentence.section(u"%s"_s, 0, 0)) + u"(\\d+)"_s;
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(firstPage.simplified());
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// How often each number stands on the first page, its sentences taken out.
std::map<int, int> numbersOnFirstPage(QString page, std::optional<int> leftOut)
{
    page = page.simplified();
    if (leftOut) {
        page.remove(
            app::formatMessage(app::Msg::WorksheetLevelsLeftOut, {QString::number(*leftOut)})
                .simplified());
    }
    std::map<int, int> counts;
    for (const QString &word : page.split(u' ', Qt::SkipEmptyParts)) {
        bool number = false;
        const int value = word.toInt(&number);
        if (number) {
            ++counts[value];
        }
    }
    return counts;
}

// The cells of the protocol's columns on its pages, as pdftotext lays them out: apart by
// wide gaps, their headings left out.
std::map<QString, int> rowsOfProtocolPages(const QString &text)
{
    static const QRegularExpression gap(u"\\s{2,}|\\f"_s);
    static const QRegularExpression pageNumber(u"^Seite \\d+ von \\d+$"_s);
    std::map<QString, int> rows;
    for (const QString &line : text.split(u'\n')) {
        for (const QString &cell : line.split(gap, Qt::SkipEmptyParts)) {
            const QString row = cell.trimmed();
            if (!row.isEmpty() && row != app::messageText(app::Msg::ProtocolHeading) &&
                !pageNumber.match(row).hasMatch()) {
                ++rows[row];
            }
        }
    }
    return rows;
}

// Prints the pages of `text` to a PDF file at `path` through QPrinter, as the drawing window
// does, with the first page showing the drawing at `caretLine` in `look`.
void printToFile(const QString &path, const QString &text, int caretLine, const QString &status,
                 bool withProtocol, const app::DrawingLook &look = {})
{
    const drawing::ProtocolModel model(text.toUtf8(), U'.');
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(app::PaperPages::kResolution);
    printer.setPageLayout(app::Worksheet::pageLayout());
    const app::PaperContent content{model, look, caretLine, status, text};
    const app::PaperPages pages(printer, content, app::PaperPages::FirstPage::Drawing,
                                withProtocol);
    QVERIFY(pages.pageCount() == 1 || withProtocol);
    QVERIFY(pages.paint());
}

// The first page of a PDF file as poppler renders it.
QImage firstPageOf(const QString &path)
{
    const QString picture = path + u"-page"_s;
    poppler(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s,
                            u"-png"_s, path, picture});
    return QImage(picture + u".png"_s);
}

QString lineWithNumber(int number, const QString &line)
{
    return QString::number(number) + u' ' + line;
}

} // namespace

class PaperTest : public QObject
{
    Q_OBJECT

private slots:
    void worksheetNumbersEveryBranchAndListsTheProtocol_data();
    void worksheetNumbersEveryBranchAndListsTheProtocol();
    void worksheetWithoutProtocolIsOnePage();
    void worksheetOfTheSameTextIsTheSameBytes();
    void creationDateIsTakenOutAndTheTableStillPointsAtTheObjects();
    void printedDrawingIsVectorsFollowedByTheProtocol_data();
    void printedDrawingIsVectorsFollowedByTheProtocol();
    void lineTooLongForThePageGoesOnInTheNextRows();
    void printedDrawingHasTheColoursOfItsLevels();
};

void PaperTest::worksheetNumbersEveryBranchAndListsTheProtocol_data()
{
    QTest::addColumn<QString>("text");
    // How many levels carry their numbers at least; all of them when the sheet says nothing.
    QTest::addColumn<int>("numberedLevels");
    QTest::newRow("worked example") << QString::fromUtf8(workedExampleText()) << 3;
    QTest::newRow("depth 1") << QString::fromUtf8(protocolText(1, u"30"_s, u"0.5"_s)) << 1;
    QTest::newRow("depth 6") << QString::fromUtf8(protocolText(6, u"100"_s, u"0.7"_s)) << 4;
    QTest::newRow("largest") << largestProtocol() << 4;
}

void PaperTest::worksheetNumbersEveryBranchAndListsTheProtocol()
{
    QFETCH(QString, text);
    QFETCH(int, numberedLevels);
    const drawing::ProtocolModel model(text.toUtf8(), U'.');
    QVERIFY(model.error().isEmpty());
    const Pdf pdf(app::Worksheet::bytes(model, text, true));
    QVERIFY2(pdf.info().contains(u"(A4)"_s), qPrintable(pdf.info()));

    // Each VW line's number once on the first page, down to the level from which on they are
    // left out; no other number there.
    const QString first = pdf.text(1, 1);
    const std::optional<int> leftOut = levelLeftOut(first);
    const int deepest = model.callTree().deepestLevel();
    QVERIFY2(leftOut.value_or(deepest + 1) > numberedLevels, qPrintable(first.left(3000)));
    std::map<int, int> expected;
    for (const drawing::ProtocolModel::Segment &segment : model.segments()) {
        if (!leftOut || segment.level < *leftOut) {
            expected[segment.line + 1] = 1;
        }
    }
    QCOMPARE(numbersOnFirstPage(first, leftOut), expected);

    // Every line with its number on the following pages, each once, and nothing else there
    // but the headings.
    QVERIFY(pdf.pages() >= 2);
    std::map<QString, int> expectedRows;
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        ++expectedRows[lineWithNumber(i + 1, lines[i])];
    }
    QCOMPARE(rowsOfProtocolPages(pdf.text(2, pdf.pages())), expectedRows);
}

void PaperTest::worksheetWithoutProtocolIsOnePage()
{
    const QString text = QString::fromUtf8(workedExampleText());
    const drawing::ProtocolModel model(text.toUtf8(), U'.');
    const Pdf pdf(app::Worksheet::bytes(model, text, false));
    QCOMPARE(pdf.pages(), 1);
    QVERIFY(pdf.info().contains(u"(A4)"_s));
    QVERIFY(!pdf.text(1, 1).contains(u"VW 30"_s));
}

void PaperTest::worksheetOfTheSameTextIsTheSameBytes()
{
    const QString text = QString::fromUtf8(protocolText(5, u"40"_s, u"0.6"_s));
    const drawing::ProtocolModel model(text.toUtf8(), U'.');
    const QByteArray once = app::Worksheet::bytes(model, text, true);
    const drawing::ProtocolModel again(text.toUtf8(), U'.');
    QCOMPARE(app::Worksheet::bytes(again, text, true), once);
    QVERIFY(!once.contains("CreationDate"));
}

// Every entry of the cross-reference table names where an object begins, and the trailer
// where the table does: after the date is taken out, as before.
void PaperTest::creationDateIsTakenOutAndTheTableStillPointsAtTheObjects()
{
    QByteArray written;
    {
        app::PdfDocument document(app::Worksheet::pageLayout(), u"Titel"_s);
        QPainter painter(&document.device());
        painter.drawLine(0, 0, 100, 100);
        painter.end();
        written = document.bytes();
    }
    QVERIFY(!written.contains("CreationDate"));
    const qsizetype table = written.lastIndexOf("\nxref\n") + 1;
    const QRegularExpressionMatch start = QRegularExpression(u"startxref\\n(\\d+) ?\\n%%EOF\\n?$"_s)
                                              .match(QString::fromLatin1(written));
    QVERIFY(start.hasMatch());
    QCOMPARE(start.captured(1).toLongLong(), table);
    const QList<QByteArray> rows = written.mid(table).split('\n');
    const int count = rows[1].split(' ')[1].toInt();
    QVERIFY(count > 3);
    for (int object = 1; object < count; ++object) {
        const QByteArray row = rows[2 + object];
        if (row.endsWith("n") || row.endsWith("n ")) {
            const qsizetype place = row.left(10).toLongLong();
            QVERIFY2(written.mid(place).startsWith(QByteArray::number(object) + " 0 obj"),
                     row.constData());
        }
    }
    // poppler reads it without complaint.
    const Pdf pdf(written);
    QVERIFY(pdf.info().contains(u"Titel"_s));
}

void PaperTest::printedDrawingIsVectorsFollowedByTheProtocol_data()
{
    QTest::addColumn<bool>("withProtocol");
    QTest::addColumn<int>("caretLine");
    QTest::newRow("in full, with protocol") << true << 23;
    QTest::newRow("up to the caret, without") << false << 5;
}

void PaperTest::printedDrawingIsVectorsFollowedByTheProtocol()
{
    QFETCH(bool, withProtocol);
    QFETCH(int, caretLine);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"printed.pdf"_s);
    printToFile(path, QString::fromUtf8(workedExampleText()), caretLine, u"Zeile 6 von 23"_s,
                withProtocol);
    const Pdf pdf(path);
    QCOMPARE(pdf.pages(), withProtocol ? 2 : 1);
    QVERIFY(pdf.text(1, 1).contains(u"Zeile 6 von 23"_s));
    if (withProtocol) {
        QVERIFY(pdf.text(2, 2).simplified().contains(u"23 RW 30"_s));
    }
    // No picture at all in the document: the drawing is paths.
    QCOMPARE(poppler(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n', Qt::SkipEmptyParts).size(),
             2);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("/Subtype /Image"));
}

// A line as long as the text area holds, which no turtle reads: printed whole, in pieces as
// wide as the page, on as many pages as it takes.
void PaperTest::lineTooLongForThePageGoesOnInTheNextRows()
{
    QString line;
    while (line.size() < TMemoStrings::kCapacity - 10) {
        line += u"0123456789"_s;
    }
    const QString text = u"VW 30\n"_s + line + u'\n';
    QVERIFY(!drawing::ProtocolModel(text.toUtf8(), U'.').error().isEmpty());
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"lang.pdf"_s);
    printToFile(path, text, 0, u"Zeile 2 ist kein Befehl"_s, true);
    const Pdf pdf(path);
    QString printed = pdf.text(2, pdf.pages());
    printed.remove(QRegularExpression(u"Protokoll|Seite \\d+ von \\d+|\\s"_s));
    QCOMPARE(printed, u"1VW302"_s + line);
}

// With colours by level, as the window shows them: other pixels than in black.
void PaperTest::printedDrawingHasTheColoursOfItsLevels()
{
    const QString text = QString::fromUtf8(protocolText(4, u"30"_s, u"0.6"_s));
    const QTemporaryDir dir;
    const QString black = dir.filePath(u"schwarz.pdf"_s);
    const QString coloured = dir.filePath(u"farbig.pdf"_s);
    app::DrawingLook look;
    look.colouredLevels = true;
    printToFile(black, text, 1000, {}, false);
    printToFile(coloured, text, 1000, {}, false, look);
    const QImage plain = firstPageOf(black);
    QVERIFY(!plain.isNull());
    QVERIFY(firstPageOf(coloured) != plain);
}

BAUM_WIDGET_TEST_MAIN(PaperTest)

#include "PaperTest.moc"
