#include "EditorHarness.h"
#include "TempFiles.h"
#include "WmfFixture.h"

#include <QFile>
#include <QTest>

// Metafiles through the editor's Open and Import: the same path as the other pictures.
class MetafileImportTest : public QObject {
    Q_OBJECT

    TempFiles files_;

    static void import(EditorHarness& f, const QString& path) {
        f.prompts.openChoices.push_back(FileChoice{path, 0});
        f.editor.fileCommand(FileCommand::Import);
    }

private slots:
    // At 192 units per inch the fixture is 32 x 16 pixels: it fits the Large slot and lands in
    // its top-left corner, on the window background.
    void smallMetafileFillsTheSlot() {
        EditorHarness f;
        const QString file = files_.writeAs(
            "half.wmf", wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 192));
        QVERIFY(!file.isEmpty());
        import(f, file);
        QVERIFY(f.prompts.messages.empty());
        QVERIFY(f.prompts.importRequests.empty());
        QCOMPARE(f.slotAt(SlotKind::Large, 7, 5), wmffixture::red);
        QCOMPARE(f.slotAt(SlotKind::Large, 23, 7), wmffixture::blue);
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), EditorHarness::defaultBackground);
        QCOMPARE(f.slotAt(SlotKind::Large, 7, 20), EditorHarness::defaultBackground);
        // An import is an edit of the document: the label still names the document.
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
    }

    // At its own 64 x 32 pixels it is wider than the slot: the import window gets the picture.
    void largerMetafileOpensTheImportWindow() {
        EditorHarness f;
        const QString file = files_.writeAs(
            "logo.wmf", wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96));
        f.prompts.imports = {ImportResult{raster::filled({32, 32}, wmffixture::blue), {}}};
        import(f, file);
        QCOMPARE(f.prompts.importRequests.size(), std::size_t(1));
        const ImportRequest& request = f.prompts.importRequests[0];
        QCOMPARE(request.picture.size(), QSize(64, 32));
        QCOMPARE(request.target, QSize(32, 32));
        QCOMPARE(raster::at(request.picture, 15, 11), wmffixture::red);
        QCOMPARE(qAlpha(raster::pixelAt(request.picture, 0, 0)), 0); // unpainted: transparent
        QCOMPARE(f.slotAt(SlotKind::Large, 31, 31), wmffixture::blue);
    }

    // A metafile that cannot be drawn says why and leaves the icon as it was.
    void damagedMetafileLeavesTheDocument_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray sound =
            wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96);
        QTest::newRow("truncated") << sound.left(30) << "Error # 481 - Invalid picture";
        QTest::newRow("huge bounding box")
            << wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 30000, 30000), 2)
            << "Error # 481 - Invalid picture: the metafile asks for 1440000 x 1440000 pixels, "
               "more than 4096 x 4096";
    }
    void damagedMetafileLeavesTheDocument() {
        QFETCH(QByteArray, bytes);
        EditorHarness f;
        f.paintCell({0, 0}, wmffixture::red);
        f.editor.redrawView();
        f.saveAsTemporaryFile();
        import(f, files_.writeAs("damaged.wmf", bytes));
        QFETCH(QString, message);
        QCOMPARE(f.prompts.texts(), QStringList{message});
        QVERIFY(f.prompts.importRequests.empty());
        QCOMPARE(f.pixel(0, 0), wmffixture::red);
        QCOMPARE(f.slotAt(SlotKind::Large, 0, 0), wmffixture::red);
        QCOMPARE(f.editor.workspace().pathLabel,
                 f.programFolder.filePath(QStringLiteral("saved.ico")));
    }
};

QTEST_GUILESS_MAIN(MetafileImportTest)
#include "tst_metafileimport.moc"
