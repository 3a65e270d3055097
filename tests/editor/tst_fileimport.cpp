/*
 * Checks that Open, Import, Save and Export keep a document's images, modified flag, history and
 * labels consistent, using icon fixtures that initTestCase writes once into a folder shared by
 * every test. Tests run in declaration order against those files, and importIsAnEditOfTheIcon
 * saves over large.ico, so later tests that open it find the import there. Where the editor would
 * show the import window, an answer is either queued in prompts.imports or worked out in advance
 * by a real ImportSession, as selectAllResized does.
 */
#include "EditorHarness.h"
#include "IcoFixture.h"

#include "import/ImportSession.h"

#include <QFile>
#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);
const Colour green = Colour::fromRgb(0, 255, 0);

// Builds one fixture image filled with a colour and stored at 24 bits unless told otherwise.
fixture::Entry solidEntry(QSize size, Colour colour, int bits = 24) {
    fixture::Entry entry;
    entry.image = fixture::solid(size, colour.toQRgb());
    entry.bits = bits;
    return entry;
}

// The import window's answer to "Select all" and "Resize", as its session gives it.
ImportResult selectAllResized(const ImportRequest& request) {
    // A Messages sink that answers Ok to anything the session asks.
    struct Silent final : Messages {
        Answer message(const Message&) override { return Answer::Ok; }
    } messages;
    auto opened = ImportSession::open(request, messages);
    // std::get throws if open did not give back a session.
    ImportSession& session = std::get<ImportSession>(opened);
    session.selectWholePicture();
    session.selectMode(ImportMode::Resize);
    session.importSelection();
    // The calls follow the window's order: select the whole picture, pick Resize, then import; the
    // result is read only after importSelection.
    return *session.result();
}

QByteArray head(const QString& path, int bytes) {
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

int imagesIn(const QString& icon) {
    // Byte 4 of an icon file's header is the low byte of its image count.
    return quint8(head(icon, 6)[4]);
}
} // namespace

// Open, Import, Save and Export lose no work: every image kept, every change counted, every label
// true.
class FileImportTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // On failure, QVERIFY and QCOMPARE return from this helper only; the failure is still
        // recorded for the running test.
        QCOMPARE(file.write(bytes), bytes.size());
    }

    void open(EditorHarness& f, const QString& name) {
        f.prompts.openChoices.push_back(FileChoice{path(name), 0});
        f.editor.fileCommand(FileCommand::Open);
    }

private slots:
    // Runs once before the tests and writes an icon with 16, 32 and 48 pixel images (the 48 at 32
    // bits), a single 32 x 32 green icon, a 256 x 256 image stored as PNG, and a 10 x 10 bitmap.
    void initTestCase() {
        QVERIFY(dir.isValid());
        writeFile("three.ico",
                  fixture::iconFile({solidEntry({16, 16}, red), solidEntry({32, 32}, green),
                                     solidEntry({48, 48}, blue, 32)}));
        writeFile("large.ico", fixture::iconFile({solidEntry({32, 32}, green)}));
        fixture::Entry big = solidEntry({256, 256}, blue, 32);
        big.encoding = fixture::Encoding::Png;
        writeFile("big.ico", fixture::iconFile({big}));
        QVERIFY(raster::filled({10, 10}, red).save(path("small.bmp")));
    }

    void allSizesSavesEveryImageItOpened() {
        EditorHarness f;
        open(f, "three.ico");
        QCOMPARE(f.editor.document().iconMode, IconMode::AllSizes);
        QCOMPARE(f.editor.workspace().selectors.selected, SlotKind::Custom);
        const ModeRule enabled = f.editor.workspace().enabledSelectors();
        QVERIFY(enabled.small && enabled.large && enabled.custom);
        QCOMPARE(f.prompts.messages.size(), std::size_t(0));

        f.prompts.saveChoices.push_back(FileChoice{path("again.ico"), 0});
        QVERIFY(f.editor.saveAs());
        // Save as suggests the name of the file the document came from.
        QCOMPARE(f.prompts.fileRequests.back().suggestedName, QStringLiteral("three.ico"));
        QCOMPARE(imagesIn(path("again.ico")), 3);

        EditorHarness g;
        open(g, "again.ico");
        // The reopened copy must match slot for slot.
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
            QCOMPARE(g.editor.document().slot(kind).image, f.editor.document().slot(kind).image);
    }

    void importIsAnEditOfTheIcon() {
        EditorHarness f;
        open(f, "large.ico");
        f.prompts.openChoices.push_back(FileChoice{path("small.bmp"), 0});
        f.editor.fileCommand(FileCommand::Import);
        QVERIFY(f.prompts.messages.empty()); // nothing is discarded, so nothing asks
        QCOMPARE(f.slotAt(SlotKind::Large, 9, 9), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 10, 10), f.background);
        QVERIFY(f.editor.document().modified);
        QCOMPARE(f.editor.workspace().pathLabel, path("large.ico"));
        QCOMPARE(f.editor.document().filePath, path("large.ico"));
        QCOMPARE(f.editor.workspace().imageCountLabel, QString());
        QVERIFY(f.editor.workspace().history.undoEnabled);

        // The import is an undoable edit: Undo brings back the green image, and Redo brings back
        // the red import.
        f.editor.undo();
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), green);
        f.editor.redo();
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), red);

        f.prompts.answers.push_back(Answer::Cancel);
        f.editor.fileCommand(FileCommand::New);
        QCOMPARE(f.prompts.texts(), QStringList{"Save the current Icon?"});
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), red); // Cancel: the import stays

        // Save writes the icon's own file, with the import in it.
        f.editor.save();
        EditorHarness g;
        open(g, "large.ico");
        QCOMPARE(g.slotAt(SlotKind::Large, 0, 0), red);
    }

    void anIconIsImportedAsAPicture() {
        EditorHarness f;
        f.prompts.openChoices.push_back(FileChoice{path("three.ico"), 2});
        f.editor.fileCommand(FileCommand::Import);
        // Its largest image that fits, through the import window into the Large slot; the
        // document is not replaced.
        QCOMPARE(f.prompts.importRequests.size(), std::size_t(1));
        QCOMPARE(f.prompts.importRequests[0].picture.size(), QSize(48, 48));
        QCOMPARE(f.editor.document().iconMode, IconMode::Multi);
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
    }

    void an256OnlyIconGoesThroughTheImportWindow() {
        EditorHarness f;
        // The answer the import window would give, worked out by a real session from the same 256
        // x 256 blue picture, a 32 x 32 target and the harness background.
        const ImportResult answer = selectAllResized(
            {fixture::solid({256, 256}, blue.toQRgb()), {32, 32}, f.background, f.background});
        f.prompts.imports.push_back(answer);
        open(f, "big.ico");
        QCOMPARE(f.prompts.importRequests.size(), std::size_t(1));
        QCOMPARE(f.prompts.importRequests[0].picture.size(), QSize(256, 256));
        QCOMPARE(f.prompts.importRequests[0].target, QSize(32, 32));
        QCOMPARE(f.editor.document().slot(SlotKind::Large).image, answer.work);
        QCOMPARE(f.slotAt(SlotKind::Large, 16, 16), blue);
        QCOMPARE(f.editor.document().iconMode, IconMode::LargeOnly);
        QCOMPARE(f.editor.workspace().imageCountLabel, QStringLiteral("# Images: 1"));
        // Opening through the import window still counts as a fresh load: the document is
        // unmodified and the history has one state.
        QVERIFY(!f.editor.document().modified);
        QCOMPARE(f.editor.workspace().history.undoList.size(), std::size_t(1));

        // Saving asks for a name: writing over the file would lose its 256 x 256 image.
        f.editor.save();
        // No save choice is queued, so the Save as dialog is cancelled and big.ico stays as
        // written.
        QCOMPARE(f.prompts.fileRequests.back().title, QStringLiteral("Save as..."));
        QCOMPARE(f.prompts.fileRequests.back().suggestedName, QStringLiteral("big.ico"));
        QCOMPARE(imagesIn(path("big.ico")), 1);
        // Byte 6 is the first directory entry's width, where 0 means 256 in the icon format.
        QCOMPARE(head(path("big.ico"), 7).at(6), '\0'); // still 256 wide

        // Closing the import window leaves the document as it was.
        EditorHarness g;
        open(g, "big.ico");
        QCOMPARE(g.editor.workspace().pathLabel, QStringLiteral("Untitled"));
        QCOMPARE(g.editor.document().iconMode, IconMode::Multi);
        QCOMPARE(g.editor.tools().tool(), Tool::Pencil);
    }

    void damagedImagesAreReportedAfterLoading() {
        const QByteArray whole = fixture::iconFile(
            {solidEntry({16, 16}, red), solidEntry({32, 32}, green), solidEntry({48, 48}, blue)});
        // The file is cut 10 bytes into the third image's data block, so only that image is
        // unreadable.
        writeFile("cut.ico", whole.first(fixture::blockAt(whole, 2) + 10));
        EditorHarness f;
        open(f, "cut.ico");
        QCOMPARE(
            f.prompts.texts(),
            QStringList{"1 of the 3 images in this file could not be read and were left out."});
        QCOMPARE(f.prompts.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Glyphsmith"));
        // The two readable images still load, as Multi, and the document keeps the file's path.
        QCOMPARE(f.editor.document().iconMode, IconMode::Multi);
        QCOMPARE(f.slotAt(SlotKind::Small, 0, 0), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), green);
        QCOMPARE(f.editor.workspace().pathLabel, path("cut.ico"));
    }

    void aCancelledOrFailedOpenLeavesThePencilWorking_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::addColumn<QString>("chosen"); // empty: the dialog is cancelled
        QTest::newRow("Open cancelled") << FileCommand::Open << "";
        QTest::newRow("Open of a missing file") << FileCommand::Open << "missing.ico";
        QTest::newRow("Import cancelled") << FileCommand::Import << "";
        QTest::newRow("Import of a missing file") << FileCommand::Import << "missing.bmp";
    }
    void aCancelledOrFailedOpenLeavesThePencilWorking() {
        QFETCH(FileCommand, command);
        QFETCH(QString, chosen);
        EditorHarness f;
        // With no choice queued the dialog is cancelled; otherwise the named file does not exist.
        if (!chosen.isEmpty())
            f.prompts.openChoices.push_back(FileChoice{path(chosen), 0});
        f.editor.fileCommand(command);
        QCOMPARE(f.editor.tools().tool(), Tool::Pencil);
        // Stroke points are view pixels at 10 per cell: x 5 and x 25 fall in cells 0 and 2, which
        // must both take the left colour.
        f.stroke({{5, 5}, {25, 5}});
        QCOMPARE(f.pixel(0, 0), f.editor.colours().left);
        QCOMPARE(f.pixel(2, 0), f.editor.colours().left);
    }

    void exportWritesTheFormatOfItsName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter"); // 0 PNG, 1 BMP
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("BMP filter") << "a.bmp" << 1 << QByteArray("BM");
        // The name's suffix decides the format over the filter: a .bmp name under the PNG filter
        // is still a bitmap, and only a name without a suffix follows the filter.
        QTest::newRow("PNG filter, .bmp name") << "b.bmp" << 0 << QByteArray("BM");
        QTest::newRow("PNG filter") << "c.png" << 0 << QByteArray("\x89PNG");
        QTest::newRow("BMP filter, no suffix") << "d" << 1 << QByteArray("BM");
    }
    void exportWritesTheFormatOfItsName() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QByteArray, signature);
        EditorHarness f;
        open(f, "large.ico");
        f.prompts.saveChoices.push_back(FileChoice{path(name), filter});
        f.editor.fileCommand(FileCommand::Export);
        // The suggested export name is the icon's name with .png.
        QCOMPARE(f.prompts.fileRequests.back().suggestedName, QStringLiteral("large.png"));
        // A file starts with its format's signature: BM for a bitmap, byte 0x89 then PNG for a
        // PNG.
        QCOMPARE(head(path(name), int(signature.size())), signature);
        QVERIFY(f.prompts.messages.empty());
    }
};

QTEST_GUILESS_MAIN(FileImportTest)
#include "tst_fileimport.moc"
