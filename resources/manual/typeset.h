#pragma once
// The page of everything the program typesets (the operator's manuals, the sequence reports): A4,
// 20 mm margins, DejaVu Sans falling back to WenQuanYi Zen Hei for Chinese, a footer with the
// document's title on the left and "page / pages" on the right. Qt Gui; needs a QGuiApplication.
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextDocument>

namespace typeset {

constexpr int kDpi = 1200;  // QPdfWriter's own resolution
constexpr double kMmPerInch = 25.4;
constexpr double kMarginMm = 20.0;  // every side of the page
constexpr double kFooterMm = 10.0;  // below the text: the page number
constexpr double kBodyPoints = 10.0;
constexpr double kFooterPoints = 8.5;

inline double MmToDevice(double mm) {
    return mm / kMmPerInch * kDpi;
}
QStringList FontFamilies();

// Resolution, paper and margins; the size of the text above the footer, in device units.
QSizeF SetUpWriter(QPdfWriter& writer);
// The document laid out on the writer's pages: its font, no margin of its own, the body's size.
void SetUpDocument(QTextDocument& document, QPdfWriter& writer, const QSizeF& body);
// Draws every page with its footer. False when the file cannot be written.
bool DrawPages(QTextDocument& document, QPdfWriter& writer, const QSizeF& body, const QString& title);

}  // namespace typeset
