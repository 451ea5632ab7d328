// The shared page of the manuals and the reports.
#include "typeset.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

namespace typeset {

QStringList FontFamilies() {
    // Chinese needs a font that covers CJK; the family list falls back to it.
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei")};
}

QSizeF SetUpWriter(QPdfWriter& writer) {
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    // Read only after resolution, paper and margins are set, since it depends on all three. A4
    // less 20 mm a side leaves 170 x 257 mm; the footer takes 10, so the body is 170 x 247 mm,
    // about 8031 x 11669 units.
    const QRect paintRect = writer.pageLayout().paintRectPixels(kDpi);
    return QSizeF(paintRect.width(), paintRect.height() - MmToDevice(kFooterMm));
}

void SetUpDocument(QTextDocument& document, QPdfWriter& writer, const QSizeF& body) {
    // Makes the layout measure text at the writer's resolution, so line breaks match what is
    // printed.
    document.documentLayout()->setPaintDevice(&writer);
    QFont font;
    font.setFamilies(FontFamilies());
    font.setPointSizeF(kBodyPoints);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);  // the page has its margins
    // Must be the same body that DrawPages steps by, or its slices would cut across the layout's
    // pages.
    document.setPageSize(body);
}

bool DrawPages(QTextDocument& document, QPdfWriter& writer, const QSizeF& body, const QString& title) {
    writer.setTitle(title.isEmpty() ? QStringLiteral("Orvanta") : title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    document.markContentsDirty(0, document.characterCount());
    const int pages = document.pageCount();
    QFont footerFont = document.defaultFont();
    footerFont.setPointSizeF(kFooterPoints);
    for (int page = 0; page < pages; ++page) {
        // The painter already starts on a first page; a call before page 0 would leave a blank
        // sheet.
        if (page > 0) writer.newPage();
        painter.save();
        // The layout is one tall strip: page index 2 starts at twice the body height and is
        // shifted up by that much.
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -view.top());
        document.drawContents(&painter, view);
        // Undoes the shift, as the footer is placed in sheet coordinates.
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        const QRectF footer(0, body.height(), body.width(), MmToDevice(kFooterMm));
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, title);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
    return painter.end();
}

}  // namespace typeset
