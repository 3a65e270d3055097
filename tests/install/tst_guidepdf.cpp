// The user's guide that the build writes beside the program: an A4 PDF whose text holds every
// heading of the guide's source and the version on its title page.
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {
// Both folders come from compile-time definitions that expand to string literals; help.pdf is
// looked for directly in the build folder.
const QString buildDir = QStringLiteral(GLYPHSMITH_BUILD_DIR);
const QString sourceDir = QStringLiteral(GLYPHSMITH_SOURCE_DIR);

// Gives an empty string when the program fails to start, runs past 60 seconds or exits non-zero,
// so a caller's contains() check then fails; only standard output is read.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text extraction joins ligatures ("ﬁ") and breaks lines anywhere; compare words only.
QString words(QString text) {
    // The Unicode ligatures U+FB00 to U+FB04 are spelled out as letters, so text extracted with
    // the fi ligature still matches a heading's plain "fi".
    const std::pair<char16_t, const char*> ligatures[] = {
        {0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"}, {0xFB04, "ffl"}};
    for (const auto& [ligature, letters] : ligatures)
        text.replace(QChar(ligature), QString::fromLatin1(letters));
    // simplified() turns each run of whitespace, including the breaks pdftotext adds, into one
    // space and trims the ends: "Saving\n files" becomes "Saving files".
    return text.simplified();
}
} // namespace

class TestGuidePdf : public QObject {
    Q_OBJECT
private slots:
    void theGuideIsAnA4Pdf() {
        QFile pdf(buildDir + QStringLiteral("/help.pdf"));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), "help.pdf is missing beside the program");
        // The first five bytes of a PDF are "%PDF-"; this runs before any skip, so it holds
        // without poppler too.
        QVERIFY(pdf.read(5) == "%PDF-");
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        const QString info = run(QStringLiteral("pdfinfo"), {pdf.fileName()});
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        // The regex captures the digits after "Pages:"; for "Pages:   14" the count is 14, which
        // passes.
        QVERIFY(pages.captured(1).toInt() >= 10);
    }

    void everyHeadingAndTheVersionAreInItsText() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The output argument "-" makes pdftotext write to standard output, which run() returns.
        const QString text =
            words(run(QStringLiteral("pdftotext"),
                      {buildDir + QStringLiteral("/help.pdf"), QStringLiteral("-")}));
        // words() joins the title page's lines, so "User's guide" and the version line must follow
        // each other.
        QVERIFY(text.contains(
            QStringLiteral("User's guide Version %1").arg(QString::fromLatin1(versionText))));
        const QDir guide(sourceDir + QStringLiteral("/docs/guide"));
        const QStringList chapters = guide.entryList({QStringLiteral("*.md")}, QDir::Files);
        QVERIFY(chapters.size() >= 8);
        int headings = 0;
        for (const QString& chapter : chapters) {
            QFile file(guide.filePath(chapter));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                if (!line.startsWith(QLatin1Char('#')))
                    continue;
                // section(' ', 1) drops the leading run of '#' signs: "## Saving  an icon" gives
                // "Saving  an icon", and words() then gives "Saving an icon".
                const QString heading = words(line.section(QLatin1Char(' '), 1));
                QVERIFY2(text.contains(heading),
                         qPrintable(chapter + QStringLiteral(": ") + heading));
                ++headings;
            }
        }
        QVERIFY(headings >= 8);
    }
};

QTEST_GUILESS_MAIN(TestGuidePdf)
#include "tst_guidepdf.moc"
