// make-manual SOURCE.md OUTPUT.pdf: typesets an operator's manual written in Markdown as an A4 PDF.
// Run at build time, offscreen. The first level-1 heading is the title; level-2 and level-3
// headings are numbered (1, 1.1) and listed in a table of contents after the title; every level-2
// heading starts a page. Pictures are paths relative to the .md's folder, shown at one scale so
// that the screens look alike, never wider than the text, with their alt text as a caption. The
// page number sits in the footer.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <QVector>
#include <cmath>
#include <cstdio>

#include "typeset.h"

namespace {

// The page is the reports' too (typeset.h).
constexpr int kDpi = typeset::kDpi;
constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = typeset::kMmPerInch;
constexpr double kScreenPixelMm = 0.17;  // one screen pixel on paper: screenshots stay legible
constexpr double kCaptionPoints = 8.5;
constexpr double kContentsIndentPoints = 14.0;  // per level below a chapter
constexpr double kCellPaddingPoints = 3.0;
constexpr double kCodePoints = 8.5;  // code blocks, shrunk in steps down to the smallest to fit
constexpr double kCodeStepPoints = 0.5;
constexpr double kCodeSmallestPoints = 6.5;
constexpr double kRulePoints = 0.75;
const QColor kRuleColour(0x80, 0x80, 0x80);     // table rules
const QColor kHeaderShade(0xE8, 0xEC, 0xF2);    // a table's first row
const QColor kHeadingColour(0x1F, 0x3A, 0x5F);  // dark blue, the headings and the title

// Heading sizes and spacing by level (index 0: the title).
struct HeadingStyle {
    double points;
    double spaceAbovePoints;
    double spaceBelowPoints;
};
constexpr HeadingStyle kHeadingStyles[] = {{24, 0, 18}, {17, 6, 10}, {13, 14, 6}, {11, 10, 4}};
constexpr int kNumberedLevels = 3;  // headings down to level 3 get a number and a contents line

// The page is measured in the writer's pixels; the formats (margins, picture sizes) in pixels of
// 96 per inch, which the layout scales to the writer.
constexpr double kFormatDpi = 96.0;

double pointsToFormat(double points) {
    return points / kPointsPerInch * kFormatDpi;
}
double mmToFormat(double mm) {
    return mm / kMmPerInch * kFormatDpi;
}

QStringList fontFamilies() {
    return typeset::FontFamilies();
}

// A heading found in the text: its block, level (1..) and the number given to it.
struct Heading {
    QTextBlock block;
    int level;
    QString number;
};

// Numbers the headings and styles them. The first level-1 heading is the title.
QVector<Heading> styleHeadings(QTextDocument& document, QString* title) {
    QVector<Heading> headings;
    int counters[kNumberedLevels + 1] = {};
    bool haveTitle = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0) continue;
        Heading h{block, level, {}};
        const bool titleBlock = level == 1 && !haveTitle;
        if (titleBlock) {
            haveTitle = true;
            *title = block.text();
        } else if (level >= 2 && level <= kNumberedLevels) {
            ++counters[level];
            for (int deeper = level + 1; deeper <= kNumberedLevels; ++deeper) counters[deeper] = 0;
            for (int l = 2; l <= level; ++l)
                h.number += QString::number(counters[l]) + (l < level ? QStringLiteral(".") : QString());
        }
        const HeadingStyle& style = kHeadingStyles[titleBlock ? 0 : std::min(level, 3)];
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.setTopMargin(pointsToFormat(style.spaceAbovePoints));
        blockFormat.setBottomMargin(pointsToFormat(style.spaceBelowPoints));
        if (level == 2 && haveTitle) blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(blockFormat);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat charFormat;
        charFormat.setFontFamilies(fontFamilies());
        charFormat.setFontPointSize(style.points);
        charFormat.setFontWeight(QFont::Bold);
        charFormat.setForeground(kHeadingColour);
        // Replaced, not merged: the relative size the Markdown reader gives a heading would win.
        cursor.setCharFormat(charFormat);
        cursor.setBlockCharFormat(charFormat);
        if (!h.number.isEmpty()) {
            QTextCursor start(block);
            start.insertText(h.number + QStringLiteral("  "), charFormat);
        }
        if (!titleBlock) headings.push_back(h);
    }
    return headings;
}

// Gives every picture its printed size and puts its alt text under it as a caption. Returns false
// when a picture cannot be read.
bool placeImages(QTextDocument& document, double textWidth) {
    bool allFound = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QUrl url = document.baseUrl().resolved(QUrl(image.name()));
            const QImage picture = document.resource(QTextDocument::ImageResource, url).value<QImage>();
            if (picture.isNull()) {
                std::fprintf(stderr, "make-manual: cannot read the picture %s\n",
                             qPrintable(url.toString(QUrl::PreferLocalFile)));
                allFound = false;
                continue;
            }
            const double scale = std::min(mmToFormat(kScreenPixelMm), textWidth / picture.width());
            image.setWidth(picture.width() * scale);
            image.setHeight(picture.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    // A picture alone in its paragraph is a figure: centred, with its caption below.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().trimmed();
        if (text != QString(QChar::ObjectReplacementCharacter)) continue;
        QString caption;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                caption = it.fragment().charFormat().property(QTextFormat::ImageAltText).toString();
        QTextCursor cursor(block);
        QTextBlockFormat figure = block.blockFormat();
        figure.setAlignment(Qt::AlignHCenter);
        figure.setTopMargin(pointsToFormat(6));
        figure.setBottomMargin(pointsToFormat(caption.isEmpty() ? 8 : 2));
        cursor.setBlockFormat(figure);
        if (caption.isEmpty()) continue;
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat captionBlock;
        captionBlock.setAlignment(Qt::AlignHCenter);
        captionBlock.setBottomMargin(pointsToFormat(10));
        QTextCharFormat captionText;
        captionText.setFontFamilies(fontFamilies());
        captionText.setFontPointSize(kCaptionPoints);
        captionText.setFontItalic(true);
        cursor.insertBlock(captionBlock, captionText);
        cursor.insertText(caption);
        block = cursor.block();
    }
    return allFound;
}

// Code blocks in a smaller fixed-pitch font, made smaller still where a line would run off the
// page; one that cannot fit even then is wrapped.
void fitCodeBlocks(QTextDocument& document, QPaintDevice* device, double textWidth) {
    auto isCode = [](const QTextBlock& b) {
        return b.isValid() && (b.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                               b.blockFormat().nonBreakableLines());
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isCode(block)) continue;
        QVector<QTextBlock> lines;
        for (; isCode(block); block = block.next()) lines.push_back(block);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        double points = kCodePoints;
        for (;; points -= kCodeStepPoints) {
            font.setPointSizeF(points);
            const QFontMetricsF metrics(font, device);
            double widest = 0;
            for (const QTextBlock& line : lines)
                for (const QString& part : line.text().split(QChar::LineSeparator))
                    widest = std::max(widest, metrics.horizontalAdvance(part));
            // The metrics are in the writer's pixels, the text width in format pixels.
            if (widest * kFormatDpi / kDpi <= textWidth || points - kCodeStepPoints < kCodeSmallestPoints) {
                const bool fits = widest * kFormatDpi / kDpi <= textWidth;
                for (const QTextBlock& line : lines) {
                    QTextCursor cursor(line);
                    if (!fits) {
                        QTextBlockFormat wrapped = line.blockFormat();
                        wrapped.setNonBreakableLines(false);
                        cursor.setBlockFormat(wrapped);
                    }
                    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                    QTextCharFormat code;
                    code.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
                    code.setFontFixedPitch(true);
                    code.setFontPointSize(points);
                    cursor.mergeCharFormat(code);
                }
                break;
            }
        }
        if (!block.isValid()) break;
    }
}

// Tables with thin rules, a little room in the cells, and a header row that repeats on every page
// the table runs over.
void styleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(pointsToFormat(kRulePoints));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(kRuleColour);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(pointsToFormat(kCellPaddingPoints));
            format.setHeaderRowCount(1);
            format.setTopMargin(pointsToFormat(4));
            format.setBottomMargin(pointsToFormat(8));
            table->setFormat(format);
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextCharFormat header = cell.format();
                header.setBackground(kHeaderShade);
                cell.setFormat(header);
            }
        }
        styleTables(child);
    }
}

// The contents after the title (none without one): a line per numbered heading, its page at a right
// tab. Returns the lines, whose last two characters hold the page once the layout is known.
QVector<QTextBlock> insertContents(QTextDocument& document, const QVector<Heading>& headings,
                                   const QString& title, const QString& contentsTitle, double textWidth) {
    QVector<QTextBlock> lines;
    QTextBlock after = document.begin();
    while (after.isValid() && after.blockFormat().headingLevel() != 1) after = after.next();
    if (title.isEmpty() || !after.isValid()) return lines;
    QTextCursor cursor(after);
    cursor.movePosition(QTextCursor::EndOfBlock);

    QTextBlockFormat headingBlock;
    headingBlock.setTopMargin(pointsToFormat(6));
    headingBlock.setBottomMargin(pointsToFormat(6));
    QTextCharFormat headingText;
    headingText.setFontFamilies(fontFamilies());
    headingText.setFontPointSize(kHeadingStyles[2].points);
    headingText.setFontWeight(QFont::Bold);
    headingText.setForeground(kHeadingColour);
    cursor.insertBlock(headingBlock, headingText);
    cursor.insertText(contentsTitle);

    for (const Heading& h : headings) {
        if (h.number.isEmpty()) continue;
        QTextBlockFormat line;
        const double indent = pointsToFormat(kContentsIndentPoints * (h.level - 2));
        line.setTabPositions({QTextOption::Tab(textWidth - indent - 1, QTextOption::RightTab)});
        // The layout takes a left margin in the writer's pixels, unlike the other lengths.
        line.setLeftMargin(indent * kDpi / kFormatDpi);
        line.setTopMargin(pointsToFormat(h.level == 2 ? 4 : 1));
        QTextCharFormat text;
        text.setFontFamilies(fontFamilies());
        text.setFontPointSize(typeset::kBodyPoints);
        text.setFontWeight(h.level == 2 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(line, text);
        cursor.insertText(h.block.text() + QStringLiteral("\t00"));
        lines.push_back(cursor.block());
    }
    QTextBlockFormat last = cursor.blockFormat();
    last.setBottomMargin(pointsToFormat(kHeadingStyles[0].spaceBelowPoints));
    cursor.setBlockFormat(last);
    return lines;
}

// The page a block's first line is printed on: where its middle lies, as the layout may push the
// line past the block's top and a little over the page's edge.
int pageOf(const QTextDocument& document, const QTextBlock& block) {
    // A table cell's block is placed within its table; the table's top stands for its first row.
    if (QTextTable* table = QTextCursor(block).currentTable(); table != nullptr) {
        const double top = document.documentLayout()->frameBoundingRect(table).top();
        return static_cast<int>(std::floor(top / document.pageSize().height())) + 1;
    }
    double y = document.documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0) {
        const QTextLine first = layout->lineAt(0);
        y = layout->position().y() + first.y() + first.height() / 2;
    }
    return static_cast<int>(std::floor(y / document.pageSize().height())) + 1;
}

// A heading left at the foot of a page, its text on the next, starts that page instead. Each move
// shifts what follows, so this repeats until nothing moves.
void keepHeadingsWithTheirText(QTextDocument& document, const QVector<Heading>& headings) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Heading& h : headings) {
            const QTextBlock next = h.block.next();
            QTextBlockFormat format = h.block.blockFormat();
            if (!next.isValid() || (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0 ||
                pageOf(document, h.block) == pageOf(document, next))
                continue;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(h.block).setBlockFormat(format);
            document.markContentsDirty(0, document.characterCount());
            moved = true;
        }
    }
}

// The word for the contents, by the manual's file name (Orvanta_EN.md, _CZ, _CH).
QString contentsWord(const QString& source) {
    const QString base = QFileInfo(source).completeBaseName().toUpper();
    if (base.endsWith(QStringLiteral("_CZ"))) return QStringLiteral("Obsah");
    if (base.endsWith(QStringLiteral("_CH"))) return QStringLiteral("目录");
    return QStringLiteral("Contents");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-manual SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-manual: cannot read %s\n", argv[1]);
        return 1;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    // Page in device units: the text above, the footer below it.
    const QSizeF body = typeset::SetUpWriter(writer);
    const double textWidth = body.width() * kFormatDpi / kDpi;

    QTextDocument document;
    typeset::SetUpDocument(document, writer, body);
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(sourcePath).absolutePath() + QStringLiteral("/")));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    document.setPageSize(body);

    QString title;
    const QVector<Heading> headings = styleHeadings(document, &title);
    const bool imagesFound = placeImages(document, textWidth);
    styleTables(document.rootFrame());
    fitCodeBlocks(document, &writer, textWidth);
    const QVector<QTextBlock> contents =
        insertContents(document, headings, title, contentsWord(sourcePath), textWidth);
    // Laid out afresh after the edits above: the layout kept from before them leaves some blocks
    // undrawn.
    document.markContentsDirty(0, document.characterCount());
    keepHeadingsWithTheirText(document, headings);
    int line = 0;
    for (const Heading& h : headings) {
        if (h.number.isEmpty() || line >= contents.size()) continue;
        QTextCursor page(contents[line++]);
        page.movePosition(QTextCursor::EndOfBlock);
        page.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        page.insertText(QString::number(pageOf(document, h.block)));
    }

    if (!typeset::DrawPages(document, writer, body, title)) {
        std::fprintf(stderr, "make-manual: cannot write %s\n", argv[2]);
        return 1;
    }
    if (!imagesFound) std::fprintf(stderr, "make-manual: %s shows pictures that are missing\n", argv[1]);
    return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
