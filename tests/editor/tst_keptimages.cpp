#include "EditorHarness.h"
#include "IcoFixture.h"
#include "TempFiles.h"

#include "iconfile/IcoDirectory.h"

#include <QFile>
#include <QTest>

namespace {

const Colour red = Colour::fromRgb(255, 0, 0);

// A picture whose left half is transparent and right half opaque in a colour of its size.
QImage halfClear(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, x < side / 2 ? qRgba(0, 0, 0, 0) : qRgb(side, 200, 255 - side));
    return image;
}

fixture::Entry entry(int side, int bits = 32, fixture::Encoding encoding = fixture::Encoding::Bmp) {
    fixture::Entry e;
    e.image = halfClear(side);
    e.bits = bits;
    e.encoding = encoding;
    return e;
}

QByteArray fiveImages() {
    return fixture::iconFile(
        {entry(16), entry(24), entry(32), entry(48), entry(256, 32, fixture::Encoding::Png)});
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries' sizes in file order.
QList<QSize> sizesIn(const QByteArray& icon) {
    QList<QSize> sizes;
    if (const auto directory = ico::parseDirectory(icon))
        for (const ico::IcoEntry& e : directory->entries)
            sizes << e.size;
    return sizes;
}

} // namespace

// The images of an opened file that no slot edits: shown, saved back unchanged, dropped only
// when the user says so.
class KeptImagesTest : public QObject {
    Q_OBJECT

    TempFiles files_;

    static void open(EditorHarness& f, const QString& path) {
        f.prompts.openChoices.push_back(FileChoice{path, 0});
        f.editor.openFile(OpenMode::Document);
    }
    static void paint(EditorHarness& f, int x, int y, Colour colour) {
        f.paintCell({x, y}, colour);
    }

private slots:
    // Open and Save with nothing changed: the same five images, the kept ones byte for byte.
    void savingUnchangedKeepsEveryImage() {
        const QByteArray original = fiveImages();
        const QString path = files_.writeAs("five.ico", original);
        EditorHarness f;
        open(f, path);
        QVERIFY2(f.prompts.messages.empty(), qPrintable(f.prompts.texts().join('|')));
        QCOMPARE(f.editor.document().iconMode, IconMode::AllSizes);
        QCOMPARE(keptImagesLabel(f.editor.document().kept),
                 QStringLiteral("Also in this file: 24x24, 256x256 (kept as they are)"));
        QVERIFY(f.editor.save());
        QVERIFY2(f.prompts.messages.empty(), qPrintable(f.prompts.texts().join('|')));
        const QByteArray saved = readAll(path);
        QCOMPARE(sizesIn(saved),
                 (QList<QSize>{{32, 32}, {16, 16}, {48, 48}, {24, 24}, {256, 256}}));
        for (int i : {1, 4}) {
            const QByteArray block = original.mid(
                fixture::blockAt(original, i), fixture::u32At(original, fixture::recordAt(i) + 8));
            QVERIFY(saved.contains(block));
        }
    }

    // The first save in a mode that leaves images out names them; Cancel writes nothing, "Save
    // anyway" writes, and the next save in that mode asks no more.
    void aModeThatLeavesImagesOutSaysSo() {
        const QString path = files_.writeAs("five-cut.ico", fiveImages());
        EditorHarness f;
        open(f, path);
        f.editor.chooseMode(iconmode::listIndex(IconMode::LargeOnly));
        f.prompts.answers = {Answer::Cancel};
        QVERIFY(!f.editor.save());
        QCOMPARE(f.prompts.texts(),
                 QStringList{"In the Design Mode \"32x32\" the file will no longer hold these "
                             "images: 16x16, 24x24, 48x48, 256x256."});
        QCOMPARE(f.prompts.messages[0].buttons, MessageButtons::SaveAnywayCancel);
        QCOMPARE(sizesIn(readAll(path)).size(), 5);

        f.prompts.answers = {Answer::Ok};
        QVERIFY(f.editor.save());
        QCOMPARE(sizesIn(readAll(path)), QList<QSize>{QSize(32, 32)});
        QVERIFY(f.editor.save());
        QCOMPARE(f.prompts.messages.size(), std::size_t(2));
    }

    // A 32-bit and a 4-bit 32x32 image: the 32-bit one is edited; the first save after the edit
    // offers to drop the older 4-bit one, once.
    void editedSizeOffersToDropTheOlderImage_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("images");
        QTest::newRow("keep it") << Answer::No << 2;
        QTest::newRow("drop it") << Answer::Yes << 1;
    }
    void editedSizeOffersToDropTheOlderImage() {
        QFETCH(Answer, answer);
        QFETCH(int, images);
        const QString path =
            files_.writeAs("depths.ico", fixture::iconFile({entry(32, 4), entry(32, 32)}));
        EditorHarness f;
        open(f, path);
        QCOMPARE(f.editor.document().kept.size(), std::size_t(1));
        QCOMPARE(f.editor.document().kept[0].bitCount, 4);
        QVERIFY(f.editor.save()); // nothing edited yet: no question
        QVERIFY(f.prompts.messages.empty());

        paint(f, 20, 3, red);
        f.prompts.answers = {answer};
        QVERIFY(f.editor.save());
        QCOMPARE(f.prompts.texts(),
                 QStringList{"This file still holds an older image of the size you edited "
                             "(32x32). Drop the older image?"});
        QCOMPARE(int(sizesIn(readAll(path)).size()), images);
        paint(f, 21, 3, red);
        QVERIFY(f.editor.save());
        QCOMPARE(f.prompts.messages.size(), std::size_t(1));
    }

    void dropCommandLeavesTheKeptImagesOut() {
        const QString path = files_.writeAs("five-drop.ico", fiveImages());
        EditorHarness f;
        open(f, path);
        f.editor.fileCommand(FileCommand::DropKeptImages);
        QVERIFY(f.editor.document().kept.empty());
        QVERIFY(f.editor.document().modified);
        QVERIFY(f.editor.save());
        QCOMPARE(sizesIn(readAll(path)), (QList<QSize>{{32, 32}, {16, 16}, {48, 48}}));
    }

    // The drop is one Undo step; the states around it keep the list they had, so Undo and Redo
    // over a pixel edit after it bring back neither the images nor the pixel wrongly.
    void dropIsOneUndoStep() {
        const QString path = files_.writeAs("five-undo.ico", fiveImages());
        EditorHarness f;
        open(f, path);
        const auto keptSizes = [&f] { return keptSizesText(f.editor.document().kept); };
        f.editor.fileCommand(FileCommand::DropKeptImages);
        paint(f, 2, 2, red);
        QCOMPARE(keptSizes(), QString());

        f.editor.undo(); // the pixel
        QCOMPARE(keptSizes(), QString());
        f.editor.undo(); // the drop
        QCOMPARE(keptSizes(), QStringLiteral("24x24, 256x256"));
        QVERIFY(!f.editor.workspace().history.undoEnabled);
        f.editor.redo();
        QCOMPARE(keptSizes(), QString());

        f.editor.undo();
        QVERIFY(f.editor.save());
        QCOMPARE(sizesIn(readAll(path)),
                 (QList<QSize>{{32, 32}, {16, 16}, {48, 48}, {24, 24}, {256, 256}}));
    }

    // "All sizes" after New writes the images drawn on, not one only selected.
    void allSizesLeavesOutSlotsOnlySelected() {
        EditorHarness f;
        f.editor.chooseMode(iconmode::listIndex(IconMode::AllSizes));
        paint(f, 1, 1, red);
        f.editor.selectSlot(SlotKind::Small);
        const QString path = files_.path("new.ico");
        f.prompts.saveChoices.push_back(FileChoice{path, 0});
        QVERIFY(f.editor.saveAs());
        QCOMPARE(sizesIn(readAll(path)), QList<QSize>{QSize(48, 48)});
    }
};

QTEST_GUILESS_MAIN(KeptImagesTest)
#include "tst_keptimages.moc"
