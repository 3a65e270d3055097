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

bool saveIcon(const std::vector<fixture::Entry>& entries, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(fixture::iconFile(entries)) > 0;
}
} // namespace

// New, Open, Import, Save, Save as and Export as the toolbar runs them.
class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    static void paint(EditorHarness& f, int x, int y, Colour colour) {
        raster::set(f.editor.workspace.doc.workImage, x, y, colour);
        f.editor.workspace.doc.modified = true;
        f.editor.PaintDown();
    }

private slots:
    void saveAsksForAFileOnceThenWritesToIt() {
        EditorHarness f;
        paint(f, 0, 0, red);
        const QString target = path("first.ico");
        f.prompts.saveChoices.push_back(FileChoice{target, 0});
        f.editor.toolbarButtonClick(QStringLiteral("SAVE"));
        QCOMPARE(QFileInfo(target).size(), 4150);
        QCOMPARE(f.editor.workspace.doc.pathLabel, target);
        QVERIFY(!f.editor.workspace.doc.modified);
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(1));
        QCOMPARE(f.prompts.fileRequests[0].filters, QStringList{"Icons (*.ico)|*.ico"});
        QCOMPARE(f.prompts.fileRequests[0].defaultSuffix, QStringLiteral("ico"));

        paint(f, 1, 0, blue);
        f.editor.toolbarButtonClick(QStringLiteral("SAVE")); // no second dialog
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(1));
        QVERIFY(!f.editor.workspace.doc.modified);

        f.editor.toolbarMenuClick(QStringLiteral("mnu_save")); // "Save as..." always asks
        QCOMPARE(f.prompts.fileRequests.size(), std::size_t(2));
        QCOMPARE(f.prompts.fileRequests[1].initialFolder, dir.path());
    }

    void failedSaveKeepsTheDocumentModified() {
        EditorHarness f;
        paint(f, 0, 0, red);
        const QString target = path("missing-folder/icon.ico");
        f.prompts.saveChoices.push_back(FileChoice{target, 0});
        f.prompts.answers.push_back(Answer::Yes); // "Save the current Icon?"
        f.editor.toolbarButtonClick(QStringLiteral("NEW"));
        QCOMPARE(f.prompts.messages.size(), std::size_t(2));
        QVERIFY(f.prompts.messages[1].text.startsWith(QStringLiteral("WriteDataToFile 76 ")));
        // The save did not happen, so New did not go on.
        QVERIFY(f.editor.workspace.doc.modified);
        QCOMPARE(f.editor.workspace.doc.pathLabel, QStringLiteral("Untitled"));
        QCOMPARE(f.pixel(0, 0), red);
    }

    void newResetsTheDocument() {
        EditorHarness f;
        f.editor.chooseMode(3);
        paint(f, 0, 0, red);
        f.editor.workspace.doc.filePath = path("old.ico");
        f.prompts.answers = {Answer::Cancel, Answer::No};
        f.editor.toolbarButtonClick(QStringLiteral("NEW"));
        QCOMPARE(f.pixel(0, 0), red); // Cancel: nothing changed
        QCOMPARE(f.editor.workspace.doc.iconMode, IconMode::AnySize);

        f.editor.toolbarButtonClick(QStringLiteral("NEW"));
        QCOMPARE(f.editor.workspace.doc.iconMode, IconMode::Multi);
        QCOMPARE(f.editor.workspace.selectors.selected, SlotKind::Large);
        QCOMPARE(f.editor.workspace.doc.pathLabel, QStringLiteral("Untitled"));
        QVERIFY(f.editor.workspace.doc.filePath.isEmpty());
        QVERIFY(!f.editor.workspace.doc.modified);
        QCOMPARE(f.editor.workspace.doc.cellSize, 10);
        QCOMPARE(f.editor.workspace.history.undoList.size(), std::size_t(1));
        QVERIFY(!f.editor.workspace.history.undoEnabled);
        f.editor.chooseMode(3);
        QCOMPARE(f.editor.workspace.doc.workImage.size(), QSize(48, 48));
        QCOMPARE(f.pixel(0, 0), EditorHarness::defaultBackground);
    }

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
        const IconDocument saved = f.editor.workspace.doc;

        EditorHarness g;
        g.prompts.openChoices.push_back(FileChoice{target, 0});
        g.editor.toolbarButtonClick(QStringLiteral("OPEN"));
        QVERIFY2(g.prompts.messages.empty(), qPrintable(g.prompts.texts().join('|')));
        QCOMPARE(g.editor.workspace.doc.iconMode, saved.iconMode);
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
            if (iconmode::rule(saved.iconMode).selected != kind &&
                !(saved.iconMode == IconMode::Multi && kind != SlotKind::Custom))
                continue;
            QCOMPARE(g.editor.workspace.doc.slot(kind).image, saved.slot(kind).image);
        }
        QCOMPARE(g.editor.workspace.doc.pathLabel, target);
        QVERIFY(!g.editor.workspace.doc.modified);
    }

    void openPlacesImagesBySize_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<IconMode>("mode");
        QTest::addColumn<SlotKind>("selected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("16, 32, 48")
            << QList<QSize>{{16, 16}, {32, 32}, {48, 48}} << IconMode::AllSizes << SlotKind::Custom
            << "48x48" << QStringList();
        QTest::newRow("16, 32") << QList<QSize>{{16, 16}, {32, 32}} << IconMode::Multi
                                << SlotKind::Large << "48x48" << QStringList();
        QTest::newRow("24x16 is custom") << QList<QSize>{{24, 16}} << IconMode::AnySize
                                         << SlotKind::Custom << "24x16" << QStringList();
        QTest::newRow("five images")
            << QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {16, 16}, {20, 20}} << IconMode::AllSizes
            << SlotKind::Custom << "20x20" << QStringList();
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
        const int paintsBefore = f.editor.workspace.paintDownCount;
        QSignalSpy notifications(&f.editor, &Editor::changed);
        f.editor.openFile(0);
        // One repaint of the view, and the window hears of it once.
        QCOMPARE(f.editor.workspace.paintDownCount - paintsBefore, 1);
        QCOMPARE(notifications.size(), 1);
        QTEST(f.prompts.texts(), "messages");
        QCOMPARE(f.editor.workspace.doc.imageCountLabel,
                 QStringLiteral("# Images: %1").arg(sizes.size()));
        QTEST(f.editor.workspace.doc.iconMode, "mode");
        QCOMPARE(f.editor.workspace.selectors.selected, selected);
        QTEST(f.editor.workspace.doc.customCaption(), "caption");
        QCOMPARE(f.pixel(0, 0), blue);
        QCOMPARE(f.editor.workspace.doc.workImage.size(),
                 f.editor.workspace.doc.slotSize(selected));
        QCOMPARE(f.settings.value(settings::dialogSection, settings::openDirKey), dir.path() + '/');
        QCOMPARE(f.settings.value(settings::dialogSection, settings::openIndexKey),
                 QStringLiteral("1"));
        // The loaded icon is the history's only state, whatever slot switch it took.
        QCOMPARE(f.editor.workspace.history.undoList.size(), std::size_t(1));
        QVERIFY(!f.editor.workspace.history.undoEnabled);
    }

    void unreadableFileLeavesTheDocument() {
        EditorHarness f;
        paint(f, 0, 0, red);
        f.editor.workspace.doc.modified = false;
        const QString file = path("broken.ico");
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an icon at all");
        broken.close();
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.openFile(0);
        QCOMPARE(f.prompts.messages.size(), std::size_t(1));
        QVERIFY(f.prompts.messages[0].text.startsWith(QStringLiteral("Error # ")));
        QCOMPARE(f.pixel(0, 0), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), red);
        QCOMPARE(f.editor.workspace.doc.pathLabel, QStringLiteral("Untitled"));

        f.editor.openFile(0); // a cancelled dialog says nothing
        QCOMPARE(f.prompts.messages.size(), std::size_t(1));
    }

    void importSmallPictureIntoCurrentSlot() {
        EditorHarness f;
        const QString file = path("small.bmp");
        QVERIFY(solid({10, 10}, red).save(file));
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.toolbarMenuClick(QStringLiteral("mnu_import"));
        QCOMPARE(f.prompts.fileRequests[0].filters.first(),
                 QStringLiteral("Images (*.bmp;*.jpg;*gif;*wmf)|*.bmp;*.jpg;*.gif;*wmf"));
        QCOMPARE(f.slotAt(SlotKind::Large, 9, 9), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 10, 9), EditorHarness::defaultBackground);
        QCOMPARE(f.slotAt(SlotKind::Small, 0, 0), EditorHarness::defaultBackground);
        // An import is an edit of the icon: the label keeps naming the icon.
        QCOMPARE(f.editor.workspace.doc.pathLabel, QStringLiteral("Untitled"));
    }

    void openPictureFillsAllSlots() {
        EditorHarness f;
        const QString file = path("full.png");
        QVERIFY(solid({32, 32}, red).save(file));
        f.prompts.openChoices.push_back(FileChoice{file, 0});
        f.editor.openFile(0);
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
        f.editor.workspace.doc.modified = false;
        const QString file = path("large.png");
        QVERIFY(solid({100, 50}, red).save(file));
        f.prompts.openChoices = {FileChoice{file, 0}, FileChoice{file, 0}};
        f.prompts.imports = {std::nullopt, ImportResult{solid({32, 32}, red), {}, {}, {}}};
        f.editor.toolbarMenuClick(QStringLiteral("mnu_import"));
        QCOMPARE(f.prompts.importRequests.size(), std::size_t(1));
        QCOMPARE(f.prompts.importRequests[0].target, QSize(32, 32));
        QCOMPARE(f.pixel(0, 0), blue); // closed without importing: nothing changes

        f.editor.toolbarMenuClick(QStringLiteral("mnu_import"));
        QCOMPARE(f.pixel(0, 0), red);
        QCOMPARE(f.slotAt(SlotKind::Large, 31, 31), red);
    }

    void commandLineOpensTheFile() {
        const QString file = path("cli.ico");
        QVERIFY(saveIcon({{fixture::solid({16, 16}, red.toQRgb()), 32}}, file));
        EditorHarness f('"' + file + '"');
        QCOMPARE(f.editor.workspace.doc.iconMode, IconMode::SmallOnly);
        QCOMPARE(f.pixel(0, 0), red);

        EditorHarness missing(path("nowhere.ico"));
        QCOMPARE(missing.prompts.texts(), QStringList{"Error # 53 - File not found"});
        QCOMPARE(missing.editor.workspace.doc.pathLabel, QStringLiteral("Untitled"));
    }

    void exportWritesTransparentPixelsAsAlpha() {
        EditorHarness f;
        paint(f, 1, 0, red);
        const QString png = path("out.png");
        f.prompts.saveChoices.push_back(FileChoice{png, 0});
        f.editor.toolbarMenuClick(QStringLiteral("mnu_export"));
        const QImage read(png);
        QCOMPARE(read.size(), QSize(32, 32));
        QCOMPARE(qAlpha(read.pixel(0, 0)), 0);
        QCOMPARE(read.pixel(1, 0), red.toQRgb());

        const QString bmp = path("out.bmp");
        f.prompts.saveChoices.push_back(FileChoice{bmp, 1});
        f.editor.toolbarMenuClick(QStringLiteral("mnu_export"));
        QCOMPARE(QImage(bmp).pixel(1, 0), red.toQRgb());
    }
};

QTEST_GUILESS_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
