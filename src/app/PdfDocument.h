// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>

namespace app {

// A PDF document made in memory by Qt's PDF writer, at the resolution of paper pages
// (PaperPages::kResolution), whose bytes depend on nothing but what is painted on it: the
// same pages give the same bytes. Qt writes no identifier into a PDF 1.4 document, but the
// time it was made; that is taken out again.
class PdfDocument
{
public:
    PdfDocument(const QPageLayout &layout, const QString &title);
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    QPagedPaintDevice &device() { return writer_; }

    // Once the painting has ended: the document.
    QByteArray bytes() const { return withoutCreationDate(bytes_); }

    // `pdf` as Qt's PDF writer writes it, without the time it was made: the entry of the
    // document's information that holds it blanked out, so that no object moves and the table
    // of where each begins stays right.
    static QByteArray withoutCreationDate(QByteArray pdf);

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
};

} // namespace app
