// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PdfDocument.h"

#include "app/PaperPages.h"

using namespace Qt::Literals::StringLiterals;

namespace app {

namespace {

// The program that makes the document, as its information names it.
constexpr QStringView kCreator = u"baumprotokoll";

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
    static constexpr QByteArrayView kEntry = "/CreationDate (";
    const qsizetype entry = pdf.indexOf(kEntry);
    const qsizetype end = entry < 0 ? -1 : pdf.indexOf(')', entry + kEntry.size());
    if (end > 0) {
        pdf.replace(entry, end + 1 - entry, QByteArray(end + 1 - entry, ' '));
    }
    return pdf;
}

} // namespace app
