/*
 * Checks the flips and quarter turns that the effects menu's commands run. Lettered 3 x 3 pictures
 * show where each pixel goes. Random ARGB noise of several sizes is compared with Qt's own mirrors
 * and rotations. Chains of commands that cancel out must give back the exact image. The menu
 * commands turn only square images and return no image for other shapes. The file also fixes the
 * menu's entries and their order, which build and scale entries each slot kind enables, and that
 * an enabled build fills the slot being edited.
 */
#include "../import/TestPictures.h"
#include "edit/EffectsMenu.h"
#include "edit/Transforms.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTransform>

using namespace testpictures;
using effects::Command;

namespace {

// Each pixel takes a whole random 32-bit value, so colour and alpha bytes vary freely; in the
// non-premultiplied format every such value is stored as written, and the seed makes the image
// repeatable.
QImage noise(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate(); // every alpha too
    }
    return image;
}

// A command that yields no image gives an empty QImage, so comparing it against a real image fails
// instead of reading an empty optional.
QImage apply(Command command, const QImage& image) {
    const std::optional<QImage> result = effects::transformed(command, image);
    return result ? *result : QImage();
}

} // namespace

class TransformsTest : public QObject {
    Q_OBJECT
private slots:
    void eachTransformMovesThePixels_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("expected");
        // From the 3 x 3 picture   RGB
        //                          Y..
        //                          K.W
        QTest::newRow("flip horizontally")
            << Command::FlipHorizontal << QStringList{"BGR", "..Y", "W.K"};
        QTest::newRow("flip vertically")
            << Command::FlipVertical << QStringList{"K.W", "Y..", "RGB"};
        // A right turn makes the first column, read bottom to top, the first row: K, Y, R becomes
        // "KYR".
        QTest::newRow("rotate right") << Command::RotateRight << QStringList{"KYR", "..G", "W.B"};
        // A left turn makes the last column, read top to bottom, the first row: B, then the blank,
        // then W becomes "B.W".
        QTest::newRow("rotate left") << Command::RotateLeft << QStringList{"B.W", "G..", "RYK"};
    }
    void eachTransformMovesThePixels() {
        QFETCH(Command, command);
        QFETCH(QStringList, expected);
        const QImage source = picture({"RGB", "Y..", "K.W"});
        QCOMPARE(rows(apply(command, source)), expected);
        // The source must be untouched, so the transform has to build a new image rather than
        // alter its input.
        QCOMPARE(rows(source), (QStringList{"RGB", "Y..", "K.W"})); // the source stays
    }

    // Sizes around the tiles the quarter turns work in, against Qt's own exact turns and flips.
    void matchesQtOnEverySize_data() {
        QTest::addColumn<QSize>("size");
        // 15, 16 and 17 sit around one 16-pixel tile; 33 x 7 is not square, so the direct
        // transform functions must handle any shape even though the menu commands refuse to turn
        // it.
        for (const QSize size : {QSize(1, 1), QSize(15, 15), QSize(16, 16), QSize(17, 17),
                                 QSize(32, 32), QSize(48, 48), QSize(230, 230), QSize(33, 7)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void matchesQtOnEverySize() {
        QFETCH(QSize, size);
        // The seed differs for each size; 33 x 7, for example, gives 33007.
        const QImage source = noise(size, quint32(size.width() * 1000 + size.height()));
        // In image coordinates, with y growing downwards, Qt's rotate(90) turns clockwise, which
        // is a right turn, and 270 is a left turn; the images must match exactly in size and
        // pixels.
        QCOMPARE(transforms::rotatedRight(source), source.transformed(QTransform().rotate(90)));
        QCOMPARE(transforms::rotatedLeft(source), source.transformed(QTransform().rotate(270)));
        QCOMPARE(transforms::flippedHorizontally(source), source.mirrored(true, false));
        QCOMPARE(transforms::flippedVertically(source), source.mirrored(false, true));
    }

    void repeatedTransformsRestoreTheImage_data() {
        QTest::addColumn<QList<Command>>("commands");
        using C = Command;
        QTest::newRow("flip horizontally twice") << QList{C::FlipHorizontal, C::FlipHorizontal};
        QTest::newRow("flip vertically twice") << QList{C::FlipVertical, C::FlipVertical};
        QTest::newRow("right four times")
            << QList{C::RotateRight, C::RotateRight, C::RotateRight, C::RotateRight};
        QTest::newRow("left four times")
            << QList{C::RotateLeft, C::RotateLeft, C::RotateLeft, C::RotateLeft};
        QTest::newRow("right then left") << QList{C::RotateRight, C::RotateLeft};
        QTest::newRow("both flips, then right twice")
            << QList{C::FlipHorizontal, C::FlipVertical, C::RotateRight, C::RotateRight};
    }
    void repeatedTransformsRestoreTheImage() {
        QFETCH(QList<Command>, commands);
        // Each chain runs on three square sides, so a turn that only works for one tile size would
        // fail.
        for (const int side : {16, 32, 48}) {
            const QImage source = noise({side, side}, quint32(side));
            QImage image = source;
            for (const Command command : commands)
                image = apply(command, image);
            QCOMPARE(image, source);
        }
    }

    void rotatingTheSmallImageMovesItsCorners() {
        QImage small = raster::filled({16, 16}, background);
        raster::set(small, 0, 0, red);
        // A right turn maps (x, y) to (15 - y, x), so corner (0, 0) goes to the top-right (15, 0);
        // a left turn sends it to the bottom-left (0, 15).
        QCOMPARE(raster::at(apply(Command::RotateRight, small), 15, 0), red);
        QCOMPARE(raster::at(apply(Command::RotateLeft, small), 0, 15), red);
    }

    void onlySquareImagesTurn() {
        const QImage square = noise({48, 48}, 1);
        QVERIFY(effects::transformed(Command::RotateRight, square).has_value());
        QVERIFY(effects::transformed(Command::RotateLeft, square).has_value());

        const QImage wide = noise({48, 20}, 2);
        // For the 48 x 20 image both turns give no result, while both flips still match Qt.
        QVERIFY(!effects::transformed(Command::RotateRight, wide).has_value());
        QVERIFY(!effects::transformed(Command::RotateLeft, wide).has_value());
        QCOMPARE(apply(Command::FlipHorizontal, wide), wide.mirrored(true, false));
        QCOMPARE(apply(Command::FlipVertical, wide), wide.mirrored(false, true));
    }

    void menuHoldsTheEntriesInOrder() {
        QStringList lines;
        for (const effects::MenuEntry& entry : effects::menuEntries())
            lines << entry.name + ' ' + entry.caption;
        QCOMPARE(lines, (QStringList{
                            "mnuHorz Flip &Horizonally",
                            "mnuVert Flip &Vertically",
                            "sep1 -",
                            QStringLiteral("mnuRotateRight Rotate 90° &Right"),
                            QStringLiteral("mnuRotateLeft Rotate 90° &Left"),
                            "sep2 -",
                            "mnubuild32 Build 32x32 from 16x16",
                            "mnubuild16 Build 16x16 from 32x32",
                            "sep3 -",
                            "mnuScale Scale to size...",
                        }));
    }

    void buildEntriesFollowTheSlotBeingEdited_data() {
        QTest::addColumn<SlotKind>("editing");
        QTest::addColumn<bool>("build32");
        QTest::addColumn<bool>("build16");
        QTest::newRow("16 x 16") << SlotKind::Small << false << true;
        QTest::newRow("32 x 32") << SlotKind::Large << true << false;
        QTest::newRow("custom") << SlotKind::Custom << false << false;
    }
    void buildEntriesFollowTheSlotBeingEdited() {
        QFETCH(SlotKind, editing);
        QFETCH(bool, build32);
        QFETCH(bool, build16);
        // Scale is expected only for Custom slots, and each build entry only for the one slot kind
        // it fills.
        const effects::Enabling enabled = effects::enabling(editing);
        QCOMPARE(enabled.build32, build32);
        QCOMPARE(enabled.build16, build16);
        QCOMPARE(enabled.scale, editing == SlotKind::Custom);
        // An enabled build always fills the slot being edited.
        if (build32)
            QCOMPARE(effects::buildRoute(Command::Build32).target, editing);
        if (build16)
            QCOMPARE(effects::buildRoute(Command::Build16).target, editing);
    }
};

QTEST_GUILESS_MAIN(TransformsTest)
#include "tst_transforms.moc"
