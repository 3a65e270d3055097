/*
 * Drives the toolbar's file commands (New, Open, Import, Save, Save as and Export) through an
 * EditorHarness and checks the files written, the labels, the modified flag, the history and the
 * dialogs requested. The harness's prompts stand in for every dialog: queued saveChoices,
 * openChoices, answers and imports are taken in order, an empty file-choice queue acts as a
 * cancelled dialog, and fileRequests, importRequests and messages record what the editor asked.
 * Icon files to open are built in memory by the fixture helpers and written into a temporary
 * folder kept by the test object.
 */
#include "EditorHarness.h"
#include "IcoFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);

QImage solid(QSize size, Colour colour) {
    return raster::filled(size, colour);
}

// Fails when the file cannot be opened or when the write returns 0 or -1.
bool saveIcon(const std::vector<fixture::Entry>& entries, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(fixture::iconFile(entries)) > 0;
}
} // namespace

// New, Open, Import, Save, Save as and Export as the toolbar runs them.
class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The folder lives as long as the test object, so every test writes into the same place and
    // files from earlier tests remain.
    QString path(const QString& name) const { return dir.filePath(name); }

    static void paint(EditorHarness& f, int x, int y, Colour colour) {
        f.paintCell({x, y}, colour);
    }

private slots:
    void saveAsksForAFileOnceThenWritesToIt() {
        EditorHarness f;
        paint(f, 0, 0, red);
        const QString target = path("first.ico");
        // A FileChoice is the path the dialog answers with and the index of the filter picked.
        f.prompts.saveChoices.push_back(FileChoice{target, 0});
        f.editor.fileCommand(FileCommand::Save);
        QCOMPARE(QFileInfo(target).size(), 4150);
        QCOMPARE(f.editor.workspace().pathLabel, target);
        QVERIFY(!f.editor.document().modified);
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(1));
        // Each filter is one string, with its description and pattern separated by a bar.
        QCOMPARE(f.prompts.fileRequests[0].filters, QStringList{"Icons (*.ico)|*.ico"});
        QCOMPARE(f.prompts.fileRequests[0].defaultSuffix, QStringLiteral("ico"));

        paint(f, 1, 0, blue);
        // Once the document has a path, Save writes to it without a dialog and clears the modified
        // flag again.
        f.editor.fileCommand(FileCommand::Save); // no second dialog
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(1));
        QVERIFY(!f.editor.document().modified);

        f.editor.fileCommand(FileCommand::SaveAs); // "Save as..." always asks
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(2));
        // The dialog opens in the folder of the last save.
        QCOMPARE(f.prompts.fileRequests[1].initialFolder, dir.path());
    }

    void failedSaveKeepsTheDocumentModified() {
        EditorHarness f;
        paint(f, 0, 0, red);
        const QString target = path("missing-folder/icon.ico");
        f.prompts.saveChoices.push_back(FileChoice{target, 0});
        // New on a modified document first asks to save; Yes runs a Save, which fails because the
        // folder does not exist.
        f.prompts.answers.push_back(Answer::Yes); // "Save the current Icon?"
        f.editor.fileCommand(FileCommand::New);
        QCOMPARE(f.prompts.messages.size(), std::size_t(2));
        // messages[0] is the save question and the second message is the write error.
        QVERIFY(f.prompts.messages[1].text.startsWith(QStringLiteral("WriteDataToFile 76 ")));
        // The save did not happen, so New did not go on.
        QVERIFY(f.editor.document().modified);
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
        QCOMPARE(f.pixel(0, 0), red);
    }

    void newResetsTheDocument() {
        EditorHarness f;
        // Index 3 of the mode list is Any size, as the check after the cancelled New shows.
        f.editor.chooseMode(3);
        f.prompts.saveChoices.push_back(FileChoice{path("old.ico"), 0});
        f.editor.fileCommand(FileCommand::SaveAs);
        paint(f, 0, 0, red);
        // Answers are taken in turn: the first New gets Cancel, and the second gets No, which
        // discards the painting without saving.
        f.prompts.answers = {Answer::Cancel, Answer::No};
        f.editor.fileCommand(FileCommand::New);
        QCOMPARE(f.pixel(0, 0), red); // Cancel: nothing changed
        QCOMPARE(f.editor.document().iconMode, IconMode::AnySize);

        f.editor.fileCommand(FileCommand::New);
        QCOMPARE(f.editor.document().iconMode, IconMode::Multi);
        QCOMPARE(f.editor.workspace().selectors.selected, SlotKind::Large);
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
        QVERIFY(f.editor.document().filePath.isEmpty());
        QVERIFY(!f.editor.document().modified);
        QCOMPARE(f.editor.workspace().cellSize, 10);
        QCOMPARE(f.editor.workspace().history.undoList.size(), std::size_t(1));
        QVERIFY(!f.editor.workspace().history.undoEnabled);
        // Back in Any size, the Custom slot is again 48 x 48 and blank.
        f.editor.chooseMode(3);
        QCOMPARE(f.editor.document().workImage.size(), QSize(48, 48));
        QCOMPARE(f.pixel(0, 0), EditorHarness::defaultBackground);
    }

    // Indices follow the mode list: 0 the 32 x 32 mode, 1 Small only, 2 Multi, 3 Any size.
    void roundTripsEveryMode_data() {
        QTest::addColumn<int>("modeIndex");
        QTest::newRow("32x32") << 0;
        QTest::newRow("16x16") << 1;
        QTest::newRow("MultiImage") << 2;
        QTest::newRow("Any size!") << 3;
    }
    void roundTripsEveryMode() {
        QFETCH(int, modeIndex);
        EditorHarness f;
        // Multi is the mode a new document starts in, so it is not chosen; painting Large and then
        // selecting Small gives both fixed slots a picture before the paint below lands on Small.
        if (modeIndex == 2) { // both fixed slots carry a picture
            paint(f, 2, 3, blue);
            f.editor.selectSlot(SlotKind::Small);
        } else {
            f.editor.chooseMode(modeIndex);
        }
        paint(f, 0, 0, red);
        paint(f, 5, 1, colours::black);
        const QString target = path(QStringLiteral("round%1.ico").arg(modeIndex));
        f.prompts.saveChoices.push_back(FileChoice{target, 0});
        QVERIFY(f.editor.saveAs());
        const IconDocument saved = f.editor.workspace().doc;

        EditorHarness g;
        g.prompts.openChoices.push_back(FileChoice{target, 0});
        g.editor.fileCommand(FileCommand::Open);
        QVERIFY2(g.prompts.messages.empty(), qPrintable(g.prompts.texts().join('|')));
        QCOMPARE(g.editor.document().iconMode, saved.iconMode);
        // Only the slots the mode stores are compared: the one its rule selects, plus Small and
        // Large in Multi.
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
            if (iconmode::rule(saved.iconMode).selected != kind &&
                !(saved.iconMode == IconMode::Multi && kind != SlotKind::Custom))
                continue;
            QCOMPARE(g.editor.document().slot(kind).image, saved.slot(kind).image);
        }
        QCOMPARE(g.editor.workspace().pathLabel, target);
        QVERIFY(!g.editor.document().modified);
    }

    void openPlacesImagesBySize_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<IconMode>("mode");
        QTest::addColumn<SlotKind>("selected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("messages");
        // Open places images by size: 16 x 16 to Small, 32 x 32 to Large and any other size to
        // Custom, whose caption names it; with no other size, the caption stays 48x48.
        QTest::newRow("16, 32, 48")
            << QList<QSize>{{16, 16}, {32, 32}, {48, 48}} << IconMode::AllSizes << SlotKind::Custom
            << "48x48" << QStringList();
        QTest::newRow("16, 32") << QList<QSize>{{16, 16}, {32, 32}} << IconMode::Multi
                                << SlotKind::Large << "48x48" << QStringList();
        QTest::newRow("24x16 is custom") << QList<QSize>{{24, 16}} << IconMode::AnySize
                                         << SlotKind::Custom << "24x16" << QStringList();
        // Five images are more than the three slots hold, so a message warns, the count label
        // still says 5, and the 20 x 20 image is the one that reaches Custom.
        QTest::newRow("five images")
            << QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {16, 16}, {20, 20}} << IconMode::AllSizes
            << SlotKind::Custom << "20x20"
            << QStringList{"This file contains 5 icons: only 3 images (16x16, 32x32, any x any) "
                           "will be loaded!"};
    }
    void openPlacesImagesBySize() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(SlotKind, selected);
        std::vector<fixture::Entry> entries;
        for (const QSize& size : sizes)
            entries.push_back({fixture::solid(size, blue.toQRgb()), 24});
        const QString file = path("sizes.ico");
        QVERIFY(saveIcon(entries, file));

        EditorHarness f;
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        // The spy counts the changed signals emitted while the file opens.
        QSignalSpy notifications(&f.editor, &Editor::changed);
        f.editor.openFile(OpenMode::Document);
        // The window hears of it once.
        QCOMPARE(notifications.size(), 1);
        QTEST(f.prompts.texts(), "messages");
        QCOMPARE(f.editor.workspace().imageCountLabel,
                 QStringLiteral("# Images: %1").arg(sizes.size()));
        QTEST(f.editor.document().iconMode, "mode");
        QCOMPARE(f.editor.workspace().selectors.selected, selected);
        QTEST(f.editor.document().customCaption(), "caption");
        QCOMPARE(f.pixel(0, 0), blue);
        QCOMPARE(f.editor.document().workImage.size(), f.editor.document().slotSize(selected));
        // The open folder is stored with a trailing slash, and the chosen filter 0 is stored as
        // the string 1.
        QCOMPARE(f.settings.value(settings::dialogSection, settings::openDirKey), dir.path() + '/');
        QCOMPARE(f.settings.value(settings::dialogSection, settings::openIndexKey),
                 QStringLiteral("1"));
        // The loaded icon is the history's only state, whatever slot switch it took.
        QCOMPARE(f.editor.workspace().history.undoList.size(), std::size_t(1));
        QVERIFY(!f.editor.workspace().history.undoEnabled);
    }

    void unreadableFileLeavesTheDocument() {
        EditorHarness f;
        paint(f, 0, 0, red);
        // Saving to a temporary file gives the document a path, which the label must still show
        // after the failed open.
        f.saveAsTemporaryFile();
        const QString file = path("broken.ico");
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an icon at all");
        broken.close();
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.openFile(OpenMode::Document);
        QCOMPARE(f.prompts.messages.size(), std::size_t(1));
        QVERIFY(f.prompts.messages[0].text.startsWith(QStringLiteral("Error # ")));
        QCOMPARE(f.pixel(0, 0), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), red);
        QCOMPARE(f.editor.workspace().pathLabel,
                 f.programFolder.filePath(QStringLiteral("saved.ico")));

        // No open choice is queued, so this dialog is cancelled.
        f.editor.openFile(OpenMode::Document); // a cancelled dialog says nothing
        QCOMPARE(f.prompts.messages.size(), std::size_t(1));
    }

    void importSmallPictureIntoCurrentSlot() {
        EditorHarness f;
        const QString file = path("small.bmp");
        QVERIFY(solid({10, 10}, red).save(file));
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.fileCommand(FileCommand::Import);
        QCOMPARE(f.prompts.fileRequests[0].filters.first(),
                 QStringLiteral("Images (*.bmp;*.jpg;*gif;*wmf)|*.bmp;*.jpg;*.gif;*wmf"));
        // The 10 x 10 picture lands unscaled at the top left of the selected Large slot: (9, 9) is
        // red, (10, 9) is background, and Small is untouched.
        QCOMPARE(f.slotAt(SlotKind::Large, 9, 9), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 10, 9), EditorHarness::defaultBackground);
        QCOMPARE(f.slotAt(SlotKind::Small, 0, 0), EditorHarness::defaultBackground);
        // An import is an edit of the icon: the label keeps naming the icon.
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
    }

    void openPictureFillsAllSlots() {
        EditorHarness f;
        const QString file = path("full.png");
        QVERIFY(solid({32, 32}, red).save(file));
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.openFile(OpenMode::Document);
        // A 32 x 32 picture opened as a document fills all three slots, whatever their sizes.
        QCOMPARE(f.slotAt(SlotKind::Small, 15, 15), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 31, 31), red);
        QCOMPARE(f.slotAt(SlotKind::Custom, 47, 47), red);
        // A picture is no icon file: Save asks where to write instead of replacing it.
        f.editor.save();
        QCOMPARE(f.prompts.fileRequests.back().filters, QStringList{"Icons (*.ico)|*.ico"});
    }

    void largePictureGoesThroughTheImportWindow() {
        EditorHarness f;
        paint(f, 0, 0, blue);
        f.saveAsTemporaryFile();
        const QString file = path("large.png");
        QVERIFY(solid({100, 50}, red).save(file));
        // Import runs twice, so two choices are queued; the first import window answers nullopt,
        // as if closed, and the second returns a 32 x 32 red picture.
        f.prompts.openChoices = {FileChoice{file, 0}, FileChoice{file, 0}};
        f.prompts.imports = {std::nullopt, ImportResult{solid({32, 32}, red), {}, {}, {}}};
        f.editor.fileCommand(FileCommand::Import);
        QCOMPARE(f.prompts.importRequests.size(), std::size_t(1));
        // A 100 x 50 picture is larger than the Large slot, so it goes to the import window with
        // the slot's 32 x 32 size as target.
        QCOMPARE(f.prompts.importRequests[0].target, QSize(32, 32));
        QCOMPARE(f.pixel(0, 0), blue); // closed without importing: nothing changes

        f.editor.fileCommand(FileCommand::Import);
        QCOMPARE(f.pixel(0, 0), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 31, 31), red);
    }

    void commandLineOpensTheFile() {
        const QString file = path("command line.ico");
        // A lone 16 x 16 image opens in Small only mode.
        QVERIFY(saveIcon({{fixture::solid({16, 16}, red.toQRgb()), 32}}, file));
        EditorHarness f(QStringList{file});
        QCOMPARE(f.editor.document().iconMode, IconMode::SmallOnly);
        QCOMPARE(f.pixel(0, 0), red);

        // A missing file on the command line is reported, and the document stays untitled.
        EditorHarness missing(QStringList{path("nowhere.ico")});
        QCOMPARE(missing.prompts.texts(), QStringList{"Error # 53 - File not found"});
        QCOMPARE(missing.editor.workspace().pathLabel, QStringLiteral("Untitled"));
    }

    void exportWritesTransparentPixelsAsAlpha() {
        EditorHarness f;
        paint(f, 1, 0, red);
        const QString png = path("out.png");
        f.prompts.saveChoices.push_back(FileChoice{png, 0});
        f.editor.fileCommand(FileCommand::Export);
        const QImage read(png);
        QCOMPARE(read.size(), QSize(32, 32));
        // The unpainted pixel is written with alpha 0 in the PNG, and the painted one keeps its
        // colour.
        QCOMPARE(qAlpha(read.pixel(0, 0)), 0);
        QCOMPARE(read.pixel(1, 0), red.toQRgb());

        const QString bmp = path("out.bmp");
        // Filter index 1 picks BMP.
        f.prompts.saveChoices.push_back(FileChoice{bmp, 1});
        f.editor.fileCommand(FileCommand::Export);
        QCOMPARE(QImage(bmp).pixel(1, 0), red.toQRgb());
    }
};

// Runs without a GUI application; the editor is driven only through its methods.
QTEST_GUILESS_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
