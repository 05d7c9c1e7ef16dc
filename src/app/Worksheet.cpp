// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Worksheet.h"

#include "app/AppMessages.h"
#include "app/PaperPages.h"
#include "app/PdfDocument.h"

#include "drawing/ProtocolModel.h"

#include "runtime/Exception.h"

#include <QMarginsF>
#include <QPageSize>

namespace app {

// Turns a protocol model and its text into a PDF held in memory: a document is opened on the A4
// layout, the pages are painted onto its device, and only then are its bytes taken.
QPageLayout Worksheet::pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PaperPages::kMargin, PaperPages::kMargin, PaperPages::kMargin,
                                 PaperPages::kMargin),
                       QPageLayout::Millimeter);
}

QByteArray Worksheet::bytes(const drawing::ProtocolModel &model, const QString &text,
                            bool withProtocol)
{
    // Checked before the document is made, so a model with an error costs no painting and its own
    // message reaches the caller.
    if (!model.error().isEmpty()) {
        throw runtime::Exception(model.error());
    }
    PdfDocument document(pageLayout(), app::messageText(Msg::WorksheetHeading));
    // The whole tree in black, whatever the window shows.
    const DrawingLook look;
    const PaperContent content{model, look, 0, {}, text};
    const PaperPages pages(document.device(), content, PaperPages::FirstPage::NumberedTree,
                           withProtocol);
    // The bytes are read only after painting reports success; a half-painted document ends in the
    // exception instead.
    if (!pages.paint()) {
        throw runtime::Exception(app::messageText(Msg::WorksheetFailed));
    }
    return document.bytes();
}

} // namespace app
