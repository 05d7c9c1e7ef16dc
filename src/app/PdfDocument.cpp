// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PdfDocument.h"

#include "app/PaperPages.h"

#include <cctype>

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The program that makes the document, as its information names it.
constexpr QStringView kCreator = u"baumprotokoll";

// An entry of the cross-reference table: the object's place in ten digits, its generation
// in five, its kind, and a line end of two characters.
constexpr qsizetype kEntryLength = 20;
constexpr qsizetype kPlaceDigits = 10;

} // namespace

PdfDocument::PdfDocument(const QPageLayout &layout, const QString &title)
    : buffer_(&bytes_), writer_(&buffer_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(PaperPages::kResolution);
    writer_.setPageLayout(layout);
    writer_.setTitle(title);
    writer_.setCreator(kCreator.toString());
}

QByteArray PdfDocument::withoutCreationDate(QByteArray pdf)
{
    static constexpr QByteArrayView kEntry = "\n/CreationDate (";
    static constexpr QByteArrayView kTable = "\nxref\n";
    static constexpr QByteArrayView kStart = "\nstartxref\n";
    const qsizetype entry = pdf.indexOf(kEntry);
    const qsizetype entryEnd = entry < 0 ? -1 : pdf.indexOf(')', entry) + 1;
    const qsizetype table = pdf.lastIndexOf(kTable);
    const qsizetype start = pdf.lastIndexOf(kStart);
    if (entryEnd <= 0 || table < entryEnd || start < table) {
        return pdf;
    }
    const qsizetype removed = entryEnd - entry;
    // The table's first line is "0 COUNT"; its entries follow.
    const qsizetype heading = table + kTable.size();
    const qsizetype firstEntry = pdf.indexOf('\n', heading) + 1;
    const QList<QByteArray> range = pdf.mid(heading, firstEntry - 1 - heading).split(' ');
    const qsizetype count = range.size() == 2 ? range[1].toLongLong() : 0;
    for (qsizetype at = firstEntry; at < firstEntry + count * kEntryLength; at += kEntryLength) {
        const qsizetype place = pdf.mid(at, kPlaceDigits).toLongLong();
        if (place > entry) {
            pdf.replace(at, kPlaceDigits,
                        QByteArray::number(place - removed).rightJustified(kPlaceDigits, '0'));
        }
    }
    const qsizetype number = start + kStart.size();
    qsizetype numberEnd = number;
    while (numberEnd < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[numberEnd]))) {
        ++numberEnd;
    }
    const qsizetype tableStart = pdf.mid(number, numberEnd - number).toLongLong();
    pdf.replace(number, numberEnd - number, QByteArray::number(tableStart - removed));
    pdf.remove(entry, removed);
    return pdf;
}

} // namespace app
