// Turns the user's guide, Markdown chapters with pictures, into one A4 PDF: a title page, the
// contents with page numbers, then the chapters, each starting on a new page.
//   glyphsmith_guidepdf OUTPUT.pdf VERSION ICON.png CHAPTER.md...
// Runs at build time; any chapter or picture that cannot be read fails the build.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <cmath>
#include <vector>

namespace {

// Resolution shared by the writer and the contents probe; mm() converts millimetres into device
// pixels at this value, so the 20 mm margin is 20 / 25.4 * 300, about 236 pixels.
constexpr int dotsPerInch = 300;
constexpr qreal marginMm = 20;
// The chapters are laid out in pixels of a 96-dpi screen, as on screen, and drawn scaled to
// the page; a layout made directly for the PDF device loses text of some paragraphs.
constexpr qreal screenDpi = 96;
// 300 / 96 = 3.125: one pixel of the on-screen layout becomes 3.125 device pixels on the page.
constexpr qreal pageScale = dotsPerInch / screenDpi;

// One contents entry, a chapter (level 1) or a section (level 2), with the body page its heading
// falls on.
struct Heading {
    QString text;
    int level = 1;
    int bodyPage = 0; // 0-based page of the chapters' part
};

// Ends the process with status 1, so a build step that runs this tool fails; callers rely on it
// never returning.
[[noreturn]] void fail(const QString& text) {
    QTextStream(stderr) << "glyphsmith_guidepdf: " << text << '\n';
    std::exit(1);
}

// Example: mm(40) = 40 / 25.4 * 300 ≈ 472 device pixels, the side of the title-page icon.
qreal mm(qreal millimetres) {
    return millimetres / 25.4 * dotsPerInch;
}

QString readChapter(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

// Loads every picture the chapters name, so a missing one fails here instead of leaving a hole,
// and narrows pictures wider than the text to its width.
void embedPictures(QTextDocument& doc, qreal textWidth) {
    const qreal widest = textWidth;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // The picture name is resolved against the document's base URL, the folder of the
            // first chapter, so every chapter's picture paths are relative to that folder.
            const QUrl url(format.name());
            const QString path = doc.baseUrl().resolved(url).toLocalFile();
            const QImage picture(path);
            if (picture.isNull())
                fail(QStringLiteral("cannot read the picture %1").arg(path));
            // Registered under the unresolved URL the Markdown used, so the layout finds the
            // loaded image under the name it asks for.
            doc.addResource(QTextDocument::ImageResource, url, picture);
            // Only wide pictures shrink, keeping their aspect ratio: 1200 x 600 in a 600-wide text
            // becomes 600 x 300; a 400 x 200 picture keeps its size.
            const qreal width = std::min<qreal>(picture.width(), widest);
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
            // The fragment is selected whole so the new width and height replace its character
            // format.
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Every level-1 heading except one in the first block gets a page break before it; skipping the
// first avoids a blank opening page.
void breakBeforeChapters(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1 || block == doc.begin())
            continue;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    }
}

// Must run after the page size, pictures and breaks are set, since the block positions come from
// the finished layout. Only levels 1 and 2 enter the contents.
std::vector<Heading> headings(const QTextDocument& doc, qreal pageHeight) {
    std::vector<Heading> result;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
        // The 0-based page is the block's top divided by the on-screen page height: with a height
        // of about 971, a top of 2500 gives page 2.
        result.push_back({block.text(), level, int(top / pageHeight)});
    }
    return result;
}

void drawFooter(QPainter& painter, const QRectF& page, const QString& left, int pageNumber) {
    painter.save();
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    painter.setPen(QColor(90, 90, 90));
    // The band starts 6 mm below the body's bottom edge, inside the bottom margin, and is 8 mm
    // tall; the label is left-aligned and the number right-aligned in it.
    const QRectF band(mm(marginMm), page.height() - mm(marginMm) + mm(6),
                      page.width() - 2 * mm(marginMm), mm(8));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop, QString::number(pageNumber));
    painter.restore();
}

void drawTitlePage(QPainter& painter, const QRectF& page, const QImage& icon,
                   const QString& version) {
    const qreal side = mm(40);
    const QRectF iconRect(page.center().x() - side / 2, mm(70), side, side);
    painter.drawImage(iconRect, icon);
    const auto line = [&](qreal top, qreal points, bool bold, const QString& text) {
        // The font is built at size 1 and then given a fractional point size.
        QFont font(QStringLiteral("DejaVu Sans"), 1);
        font.setPointSizeF(points);
        font.setBold(bold);
        painter.setFont(font);
        painter.drawText(QRectF(0, top, page.width(), mm(20)), Qt::AlignHCenter | Qt::AlignTop,
                         text);
    };
    line(mm(120), 32, true, QStringLiteral("Glyphsmith"));
    line(mm(138), 18, false, QStringLiteral("User's guide"));
    line(mm(152), 12, false, QStringLiteral("Version %1").arg(version));
}

// Draws the contents from `first` on; returns the index past the last entry that fitted.
std::size_t drawContentsPage(QPainter& painter, const QRectF& body,
                             const std::vector<Heading>& entries, std::size_t first,
                             int firstBodyPageNumber, bool withTitle) {
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    painter.setFont(font);
    // Measured on the painter's own device, so the probe and the real writer, both at 300 dpi,
    // compute the same line height and break the contents at the same entries.
    const qreal lineHeight = QFontMetricsF(font, painter.device()).height() * 1.35;
    qreal y = body.top();
    if (withTitle) {
        QFont title(QStringLiteral("DejaVu Sans"), 20);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(QRectF(body.left(), y, body.width(), lineHeight * 2),
                         Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Contents"));
        y += lineHeight * 2.2;
    }
    std::size_t i = first;
    // Stops when the next row would cross the body's bottom edge; the returned index lets the
    // caller continue on the next page.
    for (; i < entries.size() && y + lineHeight <= body.bottom(); ++i) {
        const Heading& entry = entries[i];
        QFont entryFont = font;
        entryFont.setBold(entry.level == 1);
        painter.setFont(entryFont);
        // A chapter gets extra space above it, except when it is the first row of the page.
        if (entry.level == 1 && i != first)
            y += lineHeight * 0.4;
        const qreal indent = entry.level == 1 ? 0 : mm(8);
        const QRectF row(body.left() + indent, y, body.width() - indent, lineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        // The printed number is the body page index plus the page number of the first body page.
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(firstBodyPageNumber + entry.bodyPage));
        y += lineHeight;
    }
    return i;
}

} // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs at build time without a display; a value
    // set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Needs at least output, version, icon and one chapter.
    if (arguments.size() < 5)
        fail(
            QStringLiteral("usage: glyphsmith_guidepdf OUTPUT.pdf VERSION ICON.png CHAPTER.md..."));
    const QString output = arguments[1];
    const QString version = arguments[2];
    const QImage icon(arguments[3]);
    if (icon.isNull())
        fail(QStringLiteral("cannot read the icon %1").arg(arguments[3]));

    QString markdown;
    for (int i = 4; i < arguments.size(); ++i)
        markdown += readChapter(arguments[i]) + QStringLiteral("\n\n");
    markdown.replace(QStringLiteral("@VERSION@"), version);

    QPdfWriter writer(output);
    writer.setResolution(dotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With zero margins the painter covers the whole page; margins come from the body rectangle
    // instead.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Glyphsmith %1 - User's guide").arg(version));
    writer.setCreator(QStringLiteral("Glyphsmith"));
    const QRectF page(0, 0, writer.width(), writer.height());
    const QRectF body = page.adjusted(mm(marginMm), mm(marginMm), -mm(marginMm), -mm(marginMm));

    QTextDocument doc;
    // The trailing slash makes the base a folder, so relative picture names resolve inside it.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(arguments[4]).absolutePath() + QLatin1Char('/')));
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setUseDesignMetrics(true);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // The page size is the body in 96-dpi layout pixels: the body divided by 3.125.
    const QSizeF pageOnScreen = body.size() / pageScale;
    doc.setPageSize(pageOnScreen);
    // The usable text width leaves out the document margin on both sides.
    embedPictures(doc, pageOnScreen.width() - 2 * doc.documentMargin());
    breakBeforeChapters(doc);
    // Counted after pictures and page breaks, which both change the number of pages.
    const int bodyPages = doc.pageCount();
    const std::vector<Heading> entries = headings(doc, pageOnScreen.height());

    QPainter painter(&writer);
    if (!painter.isActive())
        fail(QStringLiteral("cannot write %1").arg(output));
    const QString footer = QStringLiteral("Glyphsmith %1 - User's guide").arg(version);
    drawTitlePage(painter, page, icon, version);

    // The contents come before the pages they number, so count their pages on a scratch page
    // first; the layout does not depend on the page numbers.
    int contentsPages = 0;
    {
        // Drawn only to count pages; it uses the writer's resolution, page size and margins so its
        // layout matches.
        QPdfWriter probe(QStringLiteral("/dev/null"));
        probe.setResolution(dotsPerInch);
        probe.setPageSize(QPageSize(QPageSize::A4));
        probe.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter counter(&probe);
        // Runs at least once, so a contents page with its title exists even with no entries, as in
        // the real loop below.
        for (std::size_t next = 0; next < entries.size() || contentsPages == 0;) {
            if (contentsPages > 0)
                probe.newPage();
            next = drawContentsPage(counter, body, entries, next, 0, contentsPages == 0);
            ++contentsPages;
        }
    }
    // Page 1 is the title page and the contents pages follow it: with one contents page the
    // chapters start on page 3.
    const int firstBodyPageNumber = 2 + contentsPages;
    int pageNumber = 1;
    // Same paging as the probe; only the first contents page, page 2, draws the title.
    for (std::size_t next = 0; next < entries.size() || pageNumber == 1;) {
        writer.newPage();
        ++pageNumber;
        next = drawContentsPage(painter, body, entries, next, firstBodyPageNumber, pageNumber == 2);
        drawFooter(painter, page, footer, pageNumber);
    }

    // Each body page shows a slice of the single tall layout: move to the body's corner, scale to
    // the page, shift up by i page heights, and draw only that page's rectangle.
    for (int i = 0; i < bodyPages; ++i) {
        writer.newPage();
        ++pageNumber;
        painter.save();
        painter.translate(body.topLeft());
        painter.scale(pageScale, pageScale);
        painter.translate(0, -i * pageOnScreen.height());
        doc.drawContents(&painter, QRectF(QPointF(0, i * pageOnScreen.height()), pageOnScreen));
        painter.restore();
        drawFooter(painter, page, footer, pageNumber);
    }
    // The exit status also reflects whether the PDF could be finished.
    return painter.end() ? 0 : 1;
}
