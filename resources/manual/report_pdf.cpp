// The report's PDF: its HTML laid out by QTextDocument on the manuals' page.
#include "report_pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <memory>

#include "typeset.h"

namespace {

// The page identification the HTML carries in its first paragraph, for every page's footer.
QString pageIdentification(const QString& html) {
    static const QRegularExpression id(QStringLiteral("<p class=\"id\">([^<]*)</p>"));
    const QRegularExpressionMatch m = id.match(html);
    QTextDocument plain;
    plain.setHtml(m.hasMatch() ? m.captured(1) : QString());
    return plain.toPlainText();
}

}  // namespace

bool TypesetReportPdf(const std::string& html, const std::string& path) {
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "orvanta";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QString text = QString::fromStdString(html);
    // Written beside the target and renamed over it, so that a failed write never leaves a torn PDF.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        const QSizeF body = typeset::SetUpWriter(writer);
        QTextDocument document;
        typeset::SetUpDocument(document, writer, body);
        document.setHtml(text);
        drawn = typeset::DrawPages(document, writer, body, pageIdentification(text));
    }
    return drawn && file.commit();
}
